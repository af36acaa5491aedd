<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en_US">
<context>
    <name>AnswersFile</name>
    <message>
        <source>The answer &quot;%1&quot; is not a date written as text, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file, which stays in English.</extracomment>
        <translation>התשובה &quot;%1&quot; אינה תאריך הכתוב כטקסט, כמו &quot;1960-01-31&quot;.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is &quot;%2&quot;, which is not a date of the calendar written as year-month-day, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 is the date the file holds.</extracomment>
        <translation>התשובה &quot;%1&quot; היא &quot;%2&quot;, שאינה תאריך בלוח השנה בכתיב שנה-חודש-יום, כמו &quot;1960-01-31&quot;.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not one of %2.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 lists the names it may hold.</extracomment>
        <translation>התשובה &quot;%1&quot; אינה אחת מאלה: %2.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is neither true nor false.</source>
        <extracomment>%1 is the answer&apos;s name in the file; true and false stay in English.</extracomment>
        <translation>התשובה &quot;%1&quot; אינה true ואינה false.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 and %3 the lowest and highest number.</extracomment>
        <translation>התשובה &quot;%1&quot; אינה מספר שלם מ־%2 עד %3.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not text.</source>
        <extracomment>%1 is the answer&apos;s name in the file.</extracomment>
        <translation>התשובה &quot;%1&quot; אינה טקסט.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far larger than a file of answers.</source>
        <translation>הוא גדול מ־%1 KiB, הרבה יותר מקובץ תשובות.</translation>
    </message>
    <message>
        <source>It is not text in UTF-8.</source>
        <translation>הוא אינו טקסט ב־UTF-8.</translation>
    </message>
    <message>
        <source>It ends too soon, as if it were cut short.</source>
        <translation>הוא נגמר מוקדם מדי, כאילו נקטע.</translation>
    </message>
    <message>
        <source>It is not JSON text: a mistake at character %1.</source>
        <extracomment>%1 counts characters from the file&apos;s start.</extracomment>
        <translation>הוא אינו טקסט JSON: שגיאה בתו %1.</translation>
    </message>
    <message>
        <source>It is not a file of answers saved by %1.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>הוא אינו קובץ תשובות ששמר %1.</translation>
    </message>
    <message>
        <source>Its version is not a whole number from 1 up.</source>
        <translation>הגרסה שלו אינה מספר שלם מ־1 ומעלה.</translation>
    </message>
    <message>
        <source>It was saved by a later %1, in version %2 of the file; this %1 reads version %3.</source>
        <extracomment>%1 is the program&apos;s name; %2 the file&apos;s version, %3 the one this program reads.</extracomment>
        <translation>הוא נשמר בגרסה חדשה יותר של %1, בגרסה %2 של הקובץ; %1 זה קורא את גרסה %3.</translation>
    </message>
    <message>
        <source>It holds no answers.</source>
        <translation>אין בו תשובות.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>זוהי תיקייה.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; cannot be opened.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says what is wrong, in a sentence of its own.</extracomment>
        <translation>לא ניתן לפתוח את התשובות שב־&quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>The answers could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says why, in a sentence of its own.</extracomment>
        <translation>לא ניתן היה לשמור את התשובות בשם &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is longer than the %2 characters its box holds.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 the most characters it may have.</extracomment>
        <translation>התשובה &quot;%1&quot; ארוכה מ־%2 התווים שהתיבה שלה מכילה.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 predicts the day that you will die.</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>%1 חוזה את יום המוות שלך.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <extracomment>--help&apos;s own line in the help.</extracomment>
        <translation>הצגת עזרה זו ויציאה.</translation>
    </message>
    <message>
        <source>Show the version number and end.</source>
        <extracomment>--version&apos;s line in the help.</extracomment>
        <translation>הצגת מספר הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>Print the deathday that the answers in FILE give, and the days lived and left, without opening a window.</source>
        <translation>הדפסת יום המוות שהתשובות ב־FILE נותנות, והימים שחלפו והימים שנותרו, בלי לפתוח חלון.</translation>
    </message>
    <message>
        <source>A file of answers (.%1) to open.</source>
        <extracomment>The name of the command line&apos;s file, as the help&apos;s usage line writes it.</extracomment>
        <translation>קובץ תשובות (‎.%1) לפתיחה.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>אפשר לפתוח רק קובץ אחד בכל פעם.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>נסו &quot;%1 --help&quot; למידע נוסף.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; give no deathday.

%2</source>
        <extracomment>%1 is the file&apos;s name; %2 says what is wrong, as the window&apos;s message says it.</extracomment>
        <translation>התשובות שב־&quot;%1&quot; אינן נותנות יום המוות.

%2</translation>
    </message>
    <message>
        <source>Deathday: %1</source>
        <extracomment>The command line&apos;s lines; %1 is written as the results page writes it.</extracomment>
        <translation>יום המוות: %1</translation>
    </message>
    <message>
        <source>Life span: %1</source>
        <translation>תוחלת החיים: %1</translation>
    </message>
    <message>
        <source>Days lived: %1</source>
        <translation>ימים שחלפו: %1</translation>
    </message>
    <message>
        <source>Days left: %1</source>
        <translation>ימים שנותרו: %1</translation>
    </message>
    <message>
        <source>The deathday has passed: you have lived longer than the average person.</source>
        <translation>יום המוות כבר עבר: חיית יותר מהאדם הממוצע.</translation>
    </message>
    <message>
        <source>With %1: print them as one JSON object, the same in every language.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>עם %1: הדפסתם כאובייקט JSON אחד, זהה בכל שפה.</translation>
    </message>
    <message>
        <source>%1 needs the file of answers to read.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>%1 צריך את קובץ התשובות לקריאה.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <extracomment>%1 and %2 are the options --json and --deathday, which stay as they are.</extracomment>
        <translation>%1 הולך עם %2.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Written 2026 by the Morrowmark developers for Morrowmark Software</source>
        <translation>נכתב ב־2026 על ידי המפתחים של Morrowmark עבור Morrowmark Software</translation>
    </message>
    <message>
        <source>Pictures and icon made from Twemoji graphics, © Twitter/X and other contributors, licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). The headstone photograph is our own render.</source>
        <extracomment>The licence asks for this credit; keep the names, the licence and its address as they are.</extracomment>
        <translation>התמונות והסמל נוצרו מגרפיקה של Twemoji, © Twitter/X ותורמים אחרים, ברישיון CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). צילום המצבה הוא הדמיה שיצרנו בעצמנו.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dialog Caption</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>כותרת חלון</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Morrowmark Help</source>
        <translation>העזרה של Morrowmark</translation>
    </message>
    <message>
        <source>Your computer must me set to the correct date and time for this program to work properly. This program is incompatible with some international versions of operating systems because the system calendar is formatted differently. The future version will be backwords compatible with both calendar systems. Please check for updates. If you find any bugs please contact us at %1 . If you have any suggestions that could improve any upcomming versions please email them to %2 . </source>
        <extracomment>%1 is the address for bugs, %2 the one for ideas. The English text keeps the slips of the original program (&quot;must me&quot;, &quot;backwords&quot;, &quot;upcomming&quot;); a translation need not.</extracomment>
        <translation>כדי שהתוכנה תפעל כראוי, השעון של המחשב צריך להיות מכוון לתאריך ולשעה הנכונים. התוכנה אינה תואמת לכמה גרסאות בינלאומיות של מערכות הפעלה, כי לוח השנה של המערכת מעוצב בהן אחרת. הגרסה הבאה תהיה תואמת לשני סוגי לוחות השנה. כדאי לבדוק אם יש עדכונים. אם מצאת באגים, אפשר לפנות אלינו בכתובת %1 . אם יש לך הצעות לשיפור הגרסאות הבאות, אפשר לשלוח אותן בדוא״ל אל %2 . </translation>
    </message>
</context>
<context>
    <name>ExplanationWords</name>
    <message>
        <source>half a year</source>
        <translation>חצי שנה</translation>
    </message>
    <message>
        <source>half a month</source>
        <translation>חצי חודש</translation>
    </message>
    <message>
        <source>half a day</source>
        <translation>חצי יום</translation>
    </message>
    <message>
        <source>half a beer</source>
        <translation>חצי בירה</translation>
    </message>
    <message>
        <source>%1 years</source>
        <extracomment>A fraction of years, such as &quot;0.4 years&quot;.</extracomment>
        <translation>%1 שנים</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>A fraction of months, such as &quot;0.4 months&quot;.</extracomment>
        <translation>%1 חודשים</translation>
    </message>
    <message>
        <source>%1 days</source>
        <extracomment>A fraction of days, such as &quot;0.4 days&quot;.</extracomment>
        <translation>%1 ימים</translation>
    </message>
    <message>
        <source>%1 beers</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers&quot;.</extracomment>
        <translation>%1 בירות</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 שנה</numerusform>
            <numerusform>%1 שנים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 חודש</numerusform>
            <numerusform>%1 חודשים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 יום</numerusform>
            <numerusform>%1 ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s)</source>
        <translation>
            <numerusform>%1 בירה</numerusform>
            <numerusform>%1 בירות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list but the last: &quot;2 years, 6 months&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last item of a list when it begins with a letter: &quot;acid and heroin&quot;, &quot;2 years and half a month&quot;.</extracomment>
        <translation>%1 ו%2</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>What an answer does to the life span.</extracomment>
        <translation>ללא שינוי</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>%1 is an amount of time, such as &quot;2 years, 6 months and 3 days&quot;.</extracomment>
        <translation>עוד %1</translation>
    </message>
    <message>
        <source>%1 less</source>
        <translation>%1 פחות</translation>
    </message>
    <message>
        <source>never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>once a week</source>
        <translation>פעם בשבוע</translation>
    </message>
    <message>
        <source>twice a week</source>
        <translation>פעמיים בשבוע</translation>
    </message>
    <message>
        <source>3 times a week</source>
        <translation>3 פעמים בשבוע</translation>
    </message>
    <message>
        <source>4 times a week</source>
        <translation>4 פעמים בשבוע</translation>
    </message>
    <message>
        <source>5 or more times a week</source>
        <translation>5 פעמים בשבוע או יותר</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Exposure to cigarette smoke.</extracomment>
        <translation>ללא</translation>
    </message>
    <message>
        <source>second-hand smoke</source>
        <translation>עישון פסיבי</translation>
    </message>
    <message>
        <source>used to smoke</source>
        <translation>עישון בעבר</translation>
    </message>
    <message>
        <source>moderate smoker</source>
        <translation>עישון מתון</translation>
    </message>
    <message>
        <source>heavy smoker</source>
        <translation>עישון כבד</translation>
    </message>
    <message>
        <source>cocaine</source>
        <translation>קוקאין</translation>
    </message>
    <message>
        <source>marijuana</source>
        <translation>מריחואנה</translation>
    </message>
    <message>
        <source>acid</source>
        <extracomment>The drug LSD.</extracomment>
        <translation>אסיד</translation>
    </message>
    <message>
        <source>weed</source>
        <extracomment>The drug cannabis, as a list of drugs beside &quot;marijuana&quot; names it.</extracomment>
        <translation>גראס</translation>
    </message>
    <message>
        <source>ecstasy</source>
        <translation>אקסטזי</translation>
    </message>
    <message>
        <source>heroin</source>
        <translation>הרואין</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>An answer left empty.</extracomment>
        <translation>ללא תשובה</translation>
    </message>
    <message>
        <source>optimistic</source>
        <translation>אופטימית</translation>
    </message>
    <message>
        <source>none</source>
        <comment>personality</comment>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>ניטרלית</translation>
    </message>
    <message>
        <source>pessimistic</source>
        <translation>פסימית</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night</source>
        <translation>
            <numerusform>%1 שעה בלילה</numerusform>
            <numerusform>%1 שעות בלילה</numerusform>
        </translation>
    </message>
    <message>
        <source>half a beer a week</source>
        <translation>חצי בירה בשבוע</translation>
    </message>
    <message>
        <source>%1 beers a week</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers a week&quot;.</extracomment>
        <translation>%1 בירות בשבוע</translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s) a week</source>
        <translation>
            <numerusform>%1 בירה בשבוע</numerusform>
            <numerusform>%1 בירות בשבוע</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting span</source>
        <translation>תוחלת חיים בסיסית</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>פעילות גופנית</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Heart attack before</source>
        <translation>התקף לב בעבר</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>תזונה</translation>
    </message>
    <message>
        <source>Stress</source>
        <extracomment>The noun: how much stress the user has.</extracomment>
        <translation>לחץ</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>שתיית אלכוהול</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>עישון</translation>
    </message>
    <message>
        <source>Ever used drugs</source>
        <translation>שימוש בסמים אי פעם</translation>
    </message>
    <message>
        <source>First drug checked</source>
        <translation>הסם הראשון שסומן</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>אישיות</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>שינה</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>חיית מחמד</translation>
    </message>
    <message>
        <source>In the family</source>
        <extracomment>The illnesses that run in the user&apos;s family.</extracomment>
        <translation>מחלות במשפחה</translation>
    </message>
    <message>
        <source>starting span</source>
        <comment>inside a sentence</comment>
        <translation>תוחלת חיים בסיסית</translation>
    </message>
    <message>
        <source>exercise</source>
        <comment>inside a sentence</comment>
        <translation>פעילות גופנית</translation>
    </message>
    <message>
        <source>weight</source>
        <comment>inside a sentence</comment>
        <translation>משקל</translation>
    </message>
    <message>
        <source>heart attack before</source>
        <comment>inside a sentence</comment>
        <translation>התקף לב בעבר</translation>
    </message>
    <message>
        <source>diet</source>
        <comment>inside a sentence</comment>
        <translation>תזונה</translation>
    </message>
    <message>
        <source>stress</source>
        <comment>inside a sentence</comment>
        <translation>לחץ</translation>
    </message>
    <message>
        <source>drinks</source>
        <comment>inside a sentence</comment>
        <translation>שתיית אלכוהול</translation>
    </message>
    <message>
        <source>smoking</source>
        <comment>inside a sentence</comment>
        <translation>עישון</translation>
    </message>
    <message>
        <source>ever used drugs</source>
        <comment>inside a sentence</comment>
        <translation>שימוש בסמים אי פעם</translation>
    </message>
    <message>
        <source>first drug checked</source>
        <comment>inside a sentence</comment>
        <translation>הסם הראשון שסומן</translation>
    </message>
    <message>
        <source>personality</source>
        <comment>inside a sentence</comment>
        <translation>אישיות</translation>
    </message>
    <message>
        <source>sleep</source>
        <comment>inside a sentence</comment>
        <translation>שינה</translation>
    </message>
    <message>
        <source>pet</source>
        <comment>inside a sentence</comment>
        <translation>חיית מחמד</translation>
    </message>
    <message>
        <source>in the family</source>
        <comment>inside a sentence</comment>
        <translation>מחלות במשפחה</translation>
    </message>
    <message>
        <source>a man</source>
        <translation>גבר</translation>
    </message>
    <message>
        <source>a woman</source>
        <translation>אישה</translation>
    </message>
    <message>
        <source>overweight</source>
        <translation>עודף משקל</translation>
    </message>
    <message>
        <source>average</source>
        <translation>ממוצע</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <extracomment>%1 is a diet check box&apos;s caption, such as &quot;Fish&quot;.</extracomment>
        <translation>עם %1</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>בלי %1</translation>
    </message>
    <message>
        <source>%1 of 10</source>
        <extracomment>A stress level on the scale from 0 to 10.</extracomment>
        <translation>%1 מתוך 10</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (10 or more)</source>
        <translation>
            <numerusform>%1 שעה בלילה (10 או יותר)</numerusform>
            <numerusform>%1 שעות בלילה (10 או יותר)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (6 to 9)</source>
        <translation>
            <numerusform>%1 שעה בלילה (6 עד 9)</numerusform>
            <numerusform>%1 שעות בלילה (6 עד 9)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (5 or fewer)</source>
        <translation>
            <numerusform>%1 שעה בלילה (5 או פחות)</numerusform>
            <numerusform>%1 שעות בלילה (5 או פחות)</numerusform>
        </translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>An answer to a yes-or-no question.</extracomment>
        <translation>כן</translation>
    </message>
    <message>
        <source>no</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>diabetes</source>
        <translation>סוכרת</translation>
    </message>
    <message>
        <source>heart disease</source>
        <translation>מחלות לב</translation>
    </message>
    <message>
        <source>cancer</source>
        <translation>סרטן</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A change of an answer, from %1 to %2. A right-to-left language points the arrow left.</extracomment>
        <translation>%1 ← %2</translation>
    </message>
    <message>
        <source>check %1</source>
        <extracomment>Advice to check or uncheck a diet box; %1 is its caption, such as &quot;Fish&quot;.</extracomment>
        <translation>סימון %1</translation>
    </message>
    <message>
        <source>uncheck %1</source>
        <translation>ביטול הסימון של %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A question and its answer: &quot;Sleep: 8 hours a night&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Starting span for a man</source>
        <translation>תוחלת חיים בסיסית לגבר</translation>
    </message>
    <message>
        <source>Starting span for a woman</source>
        <translation>תוחלת חיים בסיסית לאישה</translation>
    </message>
    <message>
        <source>%1, rounded away</source>
        <extracomment>%1 is an amount such as &quot;0.4 days less&quot;, which rounding to whole days takes away again.</extracomment>
        <translation>%1, מתבטל בעיגול</translation>
    </message>
    <message>
        <source>Also checked: %1</source>
        <extracomment>%1 lists drugs, such as &quot;acid and heroin&quot;.</extracomment>
        <translation>סומנו גם: %1</translation>
    </message>
    <message>
        <source>not counted: only the first checked drug counts</source>
        <translation>לא נכלל בחישוב: רק הסם הראשון שסומן נחשב</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A life span: years, months and days, such as &quot;72 years, 9 months, 12 days&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 day(s) later</source>
        <extracomment>%1 is the deathday with its weekday, %2 the number of days it moves. The two figures must not stand side by side: right to left, &quot;2076, 1,461&quot; reads as one number. Put the days in brackets or after a dash, or the days first: &quot;(%2 days later)&quot;.</extracomment>
        <translation>
            <numerusform>%1 (%2 יום מאוחר יותר)</numerusform>
            <numerusform>%1 (%2 ימים מאוחר יותר)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>before a figure</comment>
        <extracomment>Joins the last item of a list when it begins with a figure: &quot;2 years, 6 months and 3 days&quot;. Hebrew puts a maqaf between the conjunction and the figure.</extracomment>
        <translation>%1 ו־%2</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads for a figure: %1 its caption, %2 the figure, as in &quot;Heart beats you have had: 53,244,001&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HowSureWords</name>
    <message>
        <source>The birth date, %1, is still to come, and the life tables speak only of people already born.</source>
        <extracomment>%1 is the birth date with its weekday.</extracomment>
        <translation>תאריך הלידה, %1, עדיין לא הגיע, ולוחות התמותה עוסקים רק באנשים שכבר נולדו.</translation>
    </message>
    <message>
        <source>Someone born on %1 is older today than the life tables reach: they end at age %2.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the oldest age the tables reach.</extracomment>
        <translation>מי שנולד ב־%1 מבוגר היום ממה שלוחות התמותה מגיעים אליו: הם מסתיימים בגיל %2.</translation>
    </message>
    <message>
        <source>For someone born on %1 the deaths would go on past %2, the last year the calendar holds, so they cannot be shown.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the calendar&apos;s last year.</extracomment>
        <translation>עבור מי שנולדו ב־%1 מקרי המוות היו נמשכים אחרי %2, השנה האחרונה שבלוח השנה, ולכן אי אפשר להציג אותם.</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day, %1, is already past, so there is nothing to set beside it.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday.</extracomment>
        <translation>היום של Morrowmark, %1, כבר עבר, ולכן אין מה להציב לצדו.</translation>
    </message>
    <message>
        <source>Of 100 women born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <extracomment>%1 is the birth date with its weekday; %2 and %4 are dates, %3 and %5 the ages on them. Of 100 such people, 50 die before %2 and 25 live past %4.</extracomment>
        <translation>מתוך 100 נשים שנולדו ב־%1 וחיות היום, מחציתן מתות לפני %2 (בגיל %3) ומחציתן אחרי; אחת מכל ארבע חיה אחרי %4 (בגיל %5).</translation>
    </message>
    <message>
        <source>Of 100 men born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <translation>מתוך 100 גברים שנולדו ב־%1 וחיים היום, מחציתם מתים לפני %2 (בגיל %3) ומחציתם אחרי; אחד מכל ארבעה חי אחרי %4 (בגיל %5).</translation>
    </message>
    <message>
        <source>Eight in ten of them die between %1 (age %2) and %3 (age %4).</source>
        <extracomment>%1 and %3 are dates, %2 and %4 the ages on them: 10 of the 100 have died by %1, 90 by %3.</extracomment>
        <translation>שמונה מכל עשרה מתים בין %1 (בגיל %2) לבין %3 (בגיל %4).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of them have died</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 מקרה מוות</numerusform>
            <numerusform>%1 מקרי מוות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are alive</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 בחיים</numerusform>
            <numerusform>%1 בחיים</numerusform>
        </translation>
    </message>
    <message>
        <source>By Morrowmark&apos;s day, %1, %2 and %3.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday; %2 says how many of the 100 have died by then, &quot;22 of them have died&quot;; %3 how many are alive, &quot;78 are alive&quot;.</extracomment>
        <translation>עד היום של Morrowmark, %1, נרשמו %2, ו־%3.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for women born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <extracomment>Under the picture: what its figures are, and what they are not.</extracomment>
        <translation>אלה נתונים סטטיסטיים של אוכלוסיית ארצות הברית עבור נשים שנולדו בתאריך הלידה שלך, מלוחות התמותה של Social Security Administration, מינהל הביטוח הלאומי האמריקאי. הם אינם יודעים דבר על התשובות שלך, שרק היום של Morrowmark מביא בחשבון.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for men born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <translation>אלה נתונים סטטיסטיים של אוכלוסיית ארצות הברית עבור גברים שנולדו בתאריך הלידה שלך, מלוחות התמותה של Social Security Administration, מינהל הביטוח הלאומי האמריקאי. הם אינם יודעים דבר על התשובות שלך, שרק היום של Morrowmark מביא בחשבון.</translation>
    </message>
</context>
<context>
    <name>LifeWeeksPicture</name>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 שבוע</numerusform>
            <numerusform>%1 שבועות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 שנה</numerusform>
            <numerusform>%1 שנים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 חודש</numerusform>
            <numerusform>%1 חודשים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 יום</numerusform>
            <numerusform>%1 ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 שעה</numerusform>
            <numerusform>%1 שעות</numerusform>
        </translation>
    </message>
    <message>
        <source>Your life in weeks</source>
        <translation>החיים שלך בשבועות</translation>
    </message>
    <message>
        <source>%1 lived, %2 left. Time left: %3, %4 and %5, or %6 and %7, or %8, or %9.</source>
        <extracomment>%1 and %2 count weeks; the time left follows as years (%3), months (%4) and days (%5), as weeks (%6) and days (%7), as days (%8) and as hours (%9).</extracomment>
        <translation>חלפו %1, נותרו %2. הזמן שנותר: %3, %4 ו־%5, או %6 ו־%7, או %8, או %9.</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>כל תשובה שאפשר לשנות כבר במיטבה.</translation>
    </message>
    <message>
        <source>Extra weeks with the best change (%1): %2 later</source>
        <extracomment>%1 is the change, such as &quot;Sleep: 0 → 10 hours a night&quot;; %2 counts days.</extracomment>
        <translation>שבועות נוספים עם השינוי הטוב ביותר (%1): %2 מאוחר יותר</translation>
    </message>
    <message>
        <source>Your life in weeks: born %1, deathday %2</source>
        <extracomment>The picture&apos;s title; %1 and %2 are dates with their weekdays.</extracomment>
        <translation>החיים שלך בשבועות: לידה %1, יום המוות %2</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Over the column of ages, in a narrow space.</extracomment>
        <translation>גיל</translation>
    </message>
    <message>
        <source>Weeks lived</source>
        <translation>שבועות שחלפו</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>השבוע</translation>
    </message>
    <message>
        <source>Weeks left, to the deathday&apos;s week</source>
        <translation>השבועות שנותרו, עד השבוע של יום המוות</translation>
    </message>
</context>
<context>
    <name>LocalTexts</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>How a sentence names a month of a year, in the letters of QLocale&apos;s date formats: MMMM the month&apos;s name, yyyy the year, words in single quotes: &quot;MMMM &apos;de&apos; yyyy&quot; for &quot;febrero de 2001&quot;.</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>PrintResults</name>
    <message>
        <source>%1 cannot be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why, in a sentence of its own.</extracomment>
        <translation>אי אפשר להדפיס את %1.

%2

לשמור את הדף כקובץ PDF במקום זאת?</translation>
    </message>
    <message>
        <source>%1 could not be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <translation>לא ניתן היה להדפיס את %1.

%2

לשמור את הדף כקובץ PDF במקום זאת?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page was closed before it could be saved.</source>
        <translation>הדף נסגר לפני שנשמר.</translation>
    </message>
    <message>
        <source>%1 could not be saved as a PDF file.

%2</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why.</extracomment>
        <translation>לא ניתן היה לשמור את %1 כקובץ PDF.

%2</translation>
    </message>
    <message>
        <source>Your Deathday</source>
        <extracomment>Begins messages such as &quot;Your Deathday cannot be printed.&quot;</extracomment>
        <translation>יום המוות שלך</translation>
    </message>
    <message>
        <source>Save Your Personal Deathday</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>שמירת יום המוות האישי שלך</translation>
    </message>
    <message>
        <source>Deathday.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>יום המוות.pdf</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The file &quot;%1&quot; could not take another page.</source>
        <translation>לא ניתן היה להוסיף עוד דף לקובץ &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>לא ניתן היה לכתוב לקובץ &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No file was given to save the page in.</source>
        <translation>לא צוין קובץ לשמירת הדף.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>לא ניתן היה ליצור את הקובץ &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The printing service (CUPS) is not running or cannot be reached at &quot;%1&quot;: %2</source>
        <extracomment>%1 is the print server&apos;s name, %2 CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>שירות ההדפסה (CUPS) אינו פועל או שלא ניתן להתחבר אליו בשרת &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>CUPS gives no reason.</source>
        <translation>שירות CUPS לא מסר סיבה.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; aborted the job: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>המדפסת &quot;%1&quot; הפסיקה את עבודת ההדפסה: %2</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; was cancelled: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>עבודת ההדפסה במדפסת &quot;%1&quot; בוטלה: %2</translation>
    </message>
    <message>
        <source>The printing service (CUPS) cannot be used here: %1</source>
        <extracomment>%1 is the reason the CUPS library could not be opened.</extracomment>
        <translation>לא ניתן להשתמש כאן בשירות ההדפסה (CUPS): %1</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>לא מוגדרת מדפסת במחשב הזה.</translation>
    </message>
    <message>
        <source>This computer has printers but no default printer.</source>
        <translation>במחשב הזה יש מדפסות, אבל אין מדפסת ברירת מחדל.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>המדפסת &quot;%1&quot; אינה מקבלת עבודות הדפסה: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>המדפסת &quot;%1&quot; עצורה: %2</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>לא ניתן היה להכין את הדף למדפסת &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>המדפסת &quot;%1&quot; דחתה את עבודת ההדפסה: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation>המדפסת &quot;%1&quot; לא הצליחה להתחיל דף חדש.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the page.</source>
        <translation>המדפסת &quot;%1&quot; לא קיבלה את הדף.</translation>
    </message>
    <message>
        <source>The default printer could not be found.</source>
        <translation>מדפסת ברירת המחדל לא נמצאה.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be opened for printing.</source>
        <translation>לא ניתן היה לפתוח את המדפסת &quot;%1&quot; להדפסה.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, such as 2.0.5.</extracomment>
        <translation>גרסה %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left. Nothing else.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SpreadPicture</name>
    <message>
        <source>How many of 100 are still alive, year by year</source>
        <extracomment>The picture&apos;s name, as a screen reader says it.</extracomment>
        <translation>כמה מתוך 100 עדיין בחיים, שנה אחר שנה</translation>
    </message>
    <message>
        <source>Still alive, of 100 alive today</source>
        <extracomment>Over the picture&apos;s upright axis.</extracomment>
        <translation>עדיין בחיים, מתוך 100 שחיים היום</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Names the row of calendar years under the picture, in a narrow space.</extracomment>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Names the row of ages under the years, in a narrow space.</extracomment>
        <translation>גיל</translation>
    </message>
    <message>
        <source>Half have died: %1</source>
        <extracomment>Names the line of the day by which half of the 100 have died; %1 is that date.</extracomment>
        <translation>מחצית מתו: %1</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day: %1</source>
        <extracomment>Names the line of the program&apos;s own deathday; %1 is that date.</extracomment>
        <translation>היום של Morrowmark: %1</translation>
    </message>
    <message>
        <source>The middle half of the deaths, 25 to 75 of 100</source>
        <translation>המחצית האמצעית של מקרי המוות, 25 עד 75 מתוך 100</translation>
    </message>
    <message>
        <source>The middle 80, 10 to 90 of 100</source>
        <translation>80 האמצעיים, 10 עד 90 מתוך 100</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>מידע על המערכת אינו זמין כרגע</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Opens the system&apos;s own program that shows the computer&apos;s details.</extracomment>
        <translation>&amp;מידע על המערכת...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation>יצירת קשר: %1</translation>
    </message>
    <message>
        <source>Updates: %1</source>
        <translation>עדכונים: %1</translation>
    </message>
    <message>
        <source>The information for this program is based on the average person. Make sure your computer&apos;s clock is set to the correct date!</source>
        <translation>המידע בתוכנה מבוסס על האדם הממוצע. חשוב לוודא ששעון המחשב מכוון לתאריך הנכון!</translation>
    </message>
    <message>
        <source>Life tables: US Social Security Administration, 2020 Trustees Report (public domain).</source>
        <extracomment>Where the death rates behind How Sure Is This Day? come from: the yearly report of the US Social Security trustees. A work of the US government, free for anyone to use.</extracomment>
        <translation>לוחות תמותה: מינהל הביטוח הלאומי האמריקאי, דוח הנאמנים לשנת 2020 (נחלת הכלל).</translation>
    </message>
</context>
<context>
    <name>frmCalculator</name>
    <message>
        <source>Morrowmark</source>
        <translation>Morrowmark</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>יום הולדת</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader calls the page&apos;s photograph.</extracomment>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>Month of Birth:</source>
        <translation>חודש לידה:</translation>
    </message>
    <message>
        <source>Month of Birth</source>
        <translation>חודש לידה</translation>
    </message>
    <message>
        <source>Day of Birth:</source>
        <translation>יום לידה:</translation>
    </message>
    <message>
        <source>Day of Birth</source>
        <translation>יום לידה</translation>
    </message>
    <message>
        <source>Year of Birth:</source>
        <translation>שנת לידה:</translation>
    </message>
    <message>
        <source>Year of Birth</source>
        <translation>שנת לידה</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>מין:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>מין</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>זכר</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>נקבה</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>ה&amp;בא</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>בריאות</translation>
    </message>
    <message>
        <source>How many times a week do you exercise?</source>
        <translation>כמה פעמים בשבוע יוצא לך להתאמן?</translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation>המשקל שלך:</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>ממוצע</translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation>עודף משקל</translation>
    </message>
    <message>
        <source>Have you had a heart attack before?</source>
        <translation>היה לך התקף לב בעבר?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>לא</translation>
    </message>
    <message>
        <source>Your diet consists of:</source>
        <translation>התפריט שלך כולל:</translation>
    </message>
    <message>
        <source>Fruits and Vegetables</source>
        <translation>פירות וירקות</translation>
    </message>
    <message>
        <source>Beef / Pork</source>
        <extracomment>A diet check box: red meat.</extracomment>
        <translation>בקר / חזיר</translation>
    </message>
    <message>
        <source>Poultry</source>
        <translation>עוף</translation>
    </message>
    <message>
        <source>Junk Food</source>
        <translation>ג׳אנק פוד</translation>
    </message>
    <message>
        <source>Daily Vitamins</source>
        <translation>ויטמינים יומיים</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>קפה</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>דגים</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>הקו&amp;דם</translation>
    </message>
    <message>
        <source>Stress / Drugs</source>
        <extracomment>A tab of the questionnaire.</extracomment>
        <translation>לחץ / סמים</translation>
    </message>
    <message>
        <source>How much stress do you have?</source>
        <translation>מה רמת הלחץ שלך?</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The stress scale&apos;s low end, in a narrow space under the slider.</extracomment>
        <translation>נמוכה</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>The middle of the stress scale, in a narrow space under the slider.</extracomment>
        <translation>בינונית</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The stress scale&apos;s high end, in a narrow space under the slider.</extracomment>
        <translation>גבוהה</translation>
    </message>
    <message>
        <source>Do you drink:</source>
        <translation>שתיית אלכוהול:</translation>
    </message>
    <message>
        <source>Number of beers you drink a week: (ex. 5)</source>
        <translation>מספר בירות בשבוע: (למשל 5)</translation>
    </message>
    <message>
        <source>Number of beers you drink a week</source>
        <translation>מספר בירות בשבוע</translation>
    </message>
    <message>
        <source>What is your exposure to cigarette smoke:</source>
        <translation>מה מידת החשיפה שלך לעשן סיגריות:</translation>
    </message>
    <message>
        <source>Have you ever used drugs?</source>
        <translation>השתמשת פעם בסמים?</translation>
    </message>
    <message>
        <source>Which drugs have you used heavily?</source>
        <translation>באילו סמים השתמשת בכמויות גדולות?</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>קוקאין</translation>
    </message>
    <message>
        <source>Marijuana</source>
        <translation>מריחואנה</translation>
    </message>
    <message>
        <source>Acid</source>
        <extracomment>The drug LSD, in a small check box.</extracomment>
        <translation>אסיד</translation>
    </message>
    <message>
        <source>Weed</source>
        <extracomment>The drug cannabis, in a small check box beside &quot;Marijuana&quot;.</extracomment>
        <translation>גראס</translation>
    </message>
    <message>
        <source>Ecstasy</source>
        <translation>אקסטזי</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>הרואין</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>אישיות</translation>
    </message>
    <message>
        <source>What is your personality</source>
        <translation>מה האישיות שלך</translation>
    </message>
    <message>
        <source>Optimistic</source>
        <translation>אופטימית</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>ניטרלית</translation>
    </message>
    <message>
        <source>Pessimistic</source>
        <translation>פסימית</translation>
    </message>
    <message>
        <source>On average, how many hours of sleep do you get a night?</source>
        <translation>בממוצע, כמה שעות יוצא לך לישון בלילה?</translation>
    </message>
    <message>
        <source>0   1  2   3   4   5   6  7   8   9 10 11 12</source>
        <translation>0   1  2   3   4   5   6  7   8   9 10 11 12</translation>
    </message>
    <message>
        <source>Do you own a pet?</source>
        <translation>יש לך חיית מחמד?</translation>
    </message>
    <message>
        <source>Do any of the following run in your family?</source>
        <translation>יש במשפחה שלך אחת מהמחלות הבאות?</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>סוכרת</translation>
    </message>
    <message>
        <source>Heart Disease</source>
        <translation>מחלות לב</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>סרטן</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;חישוב</translation>
    </message>
    <message>
        <source>Deathday</source>
        <extracomment>A tab: the page with the prediction.</extracomment>
        <translation>יום המוות</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>יום המוות המשוער שלך:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>ציר הזמן האישי שלך:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>לידה</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>מוות</translation>
    </message>
    <message>
        <source>Years lived</source>
        <translation>שנות חיים</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>שניות שנותרו לך לחיות:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>חישוב השניות שנותרו</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>פעימות הלב שלך עד כה:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>פעימות הלב שנותרו לך:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>הנשימות שלך עד כה:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>הנשימות שנותרו לך:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;פעולות</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>&amp;Why This Day?</source>
        <translation>&amp;למה דווקא ביום הזה?</translation>
    </message>
    <message>
        <source>&amp;Life in Weeks</source>
        <translation>החיים שלך ב&amp;שבועות</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>התחלה &amp;מחדש</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>how many times a week you exercise</comment>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>1 Time</source>
        <comment>how many times a week you exercise</comment>
        <translation>פעם אחת</translation>
    </message>
    <message>
        <source>2 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>פעמיים</translation>
    </message>
    <message>
        <source>3 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>3 פעמים</translation>
    </message>
    <message>
        <source>4 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>4 פעמים</translation>
    </message>
    <message>
        <source>5 or more Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>5 פעמים או יותר</translation>
    </message>
    <message>
        <source>None</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Second-hand smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>עישון פסיבי</translation>
    </message>
    <message>
        <source>Used to smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>עישון בעבר</translation>
    </message>
    <message>
        <source>Moderate smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>עישון מתון</translation>
    </message>
    <message>
        <source>Heavy smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>עישון כבד</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>יום המוות החזוי שלך ויום השבוע שבו הוא חל</translation>
    </message>
    <message>
        <source>Your birthday, at the start of your personal timeline</source>
        <translation>יום ההולדת שלך, בתחילת ציר הזמן האישי שלך</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>The name a screen reader gives today&apos;s date on the timeline.</extracomment>
        <translation>היום</translation>
    </message>
    <message>
        <source>Today, on your personal timeline</source>
        <translation>היום, על ציר הזמן האישי שלך</translation>
    </message>
    <message>
        <source>Your deathday, at the end of your personal timeline</source>
        <translation>יום המוות שלך, בסוף ציר הזמן האישי שלך</translation>
    </message>
    <message>
        <source>Counts down every second</source>
        <translation>סופר לאחור בכל שנייה</translation>
    </message>
    <message>
        <source>Counts up with every heart beat</source>
        <translation>עולה בכל פעימת לב</translation>
    </message>
    <message>
        <source>Counts down with every heart beat</source>
        <translation>יורד בכל פעימת לב</translation>
    </message>
    <message>
        <source>Counts up with every breath</source>
        <translation>עולה בכל נשימה</translation>
    </message>
    <message>
        <source>Counts down with every breath</source>
        <translation>יורד בכל נשימה</translation>
    </message>
    <message>
        <source>%1, between %2 and %3</source>
        <extracomment>A stress level between two of the scale&apos;s words: &quot;3, between Low and Medium&quot;.</extracomment>
        <translation>%1, בין %2 ל%3</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <extracomment>Hours of sleep a night, as the slider stands.</extracomment>
        <translation>
            <numerusform>%1 שעה</numerusform>
            <numerusform>%1 שעות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 predicts the day that you will die by asking you questions about your life. Enter your birthday below and press next. You will be asked more questions to better our prediction in your personal Deathday.</source>
        <extracomment>&quot;Next&quot; is the caption of the page&apos;s Next button.</extracomment>
        <translation>התוכנה %1 חוזה את יום המוות שלך בעזרת שאלות על החיים שלך. יש להזין למטה את יום ההולדת שלך וללחוץ על &quot;הבא&quot;. בהמשך יוצגו עוד שאלות, כדי לדייק את התחזית של יום המוות האישי שלך.</translation>
    </message>
    <message>
        <source>Congratulations! You have lived longer than the average person!</source>
        <translation>מזל טוב! חיית יותר מהאדם הממוצע!</translation>
    </message>
    <message>
        <source>WOW</source>
        <extracomment>The title of the message that congratulates a user who outlived the prediction.</extracomment>
        <translation>וואו</translation>
    </message>
    <message>
        <source>%1 of %2 years lived</source>
        <translation>%1 מתוך %2 שנות חיים</translation>
    </message>
    <message>
        <source>The month of birth is empty. Please choose a month from the list.</source>
        <translation>לא נבחר חודש לידה. יש לבחור חודש מהרשימה.</translation>
    </message>
    <message>
        <source>The month of birth &quot;%1&quot; is not a month. Please choose a month from the list, 01 to 12.</source>
        <translation>חודש הלידה &quot;%1&quot; אינו חודש תקין. יש לבחור חודש מהרשימה, 01 עד 12.</translation>
    </message>
    <message>
        <source>The day of birth is empty. Please choose a day from the list.</source>
        <translation>לא נבחר יום לידה. יש לבחור יום מהרשימה.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; does not exist in %2. Please choose a day that %2 has.</source>
        <extracomment>%2 is a month and its year, such as &quot;February 2001&quot;.</extracomment>
        <translation>יום הלידה &quot;%1&quot; לא קיים ב%2. יש לבחור יום שקיים ב%2.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; is not a day. Please choose a day from the list, 01 to 31.</source>
        <translation>יום הלידה &quot;%1&quot; אינו יום תקין. יש לבחור יום מהרשימה, 01 עד 31.</translation>
    </message>
    <message>
        <source>The year of birth is empty. Please choose a year from the list or type four digits.</source>
        <translation>לא נבחרה שנת לידה. יש לבחור שנה מהרשימה או להקליד ארבע ספרות.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is too long ago for the calendar, which starts at the year 100. Please choose a year from the list.</source>
        <translation>שנת הלידה &quot;%1&quot; מוקדמת מדי ללוח השנה, שמתחיל בשנה 100. יש לבחור שנה מהרשימה.</translation>
    </message>
    <message>
        <source>With the year of birth &quot;%1&quot;, the deathday falls outside the years 100 to 9999 that the calendar holds. Please choose a year from the list.</source>
        <translation>עם שנת הלידה &quot;%1&quot;, יום המוות נופל מחוץ לשנים 100 עד 9999 שבלוח השנה. יש לבחור שנה מהרשימה.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is not a year. Please choose a year from the list or type four digits.</source>
        <translation>שנת הלידה &quot;%1&quot; אינה שנה תקינה. יש לבחור שנה מהרשימה או להקליד ארבע ספרות.</translation>
    </message>
    <message>
        <source>No sex is chosen. Please choose %1 or %2 from the list.</source>
        <extracomment>%1 and %2 are the entries of the list of sexes, &quot;Male&quot; and &quot;Female&quot;.</extracomment>
        <translation>לא נבחר מין. יש לבחור %1 או %2 מהרשימה.</translation>
    </message>
    <message>
        <source>The number of drinks &quot;%1&quot; is too large to work out a deathday. Please type how many beers you drink a week, such as 5.</source>
        <translation>מספר המשקאות &quot;%1&quot; גדול מדי לחישוב יום המוות. יש להקליד את מספר הבירות בשבוע, למשל 5.</translation>
    </message>
    <message>
        <source>How &amp;Sure Is This Day?</source>
        <translation>עד כמה היום הזה &amp;בטוח?</translation>
    </message>
    <message>
        <source>&amp;Open Answers...</source>
        <translation>&amp;פתיחת תשובות...</translation>
    </message>
    <message>
        <source>Save &amp;Answers As...</source>
        <translation>שמירת &amp;תשובות בשם...</translation>
    </message>
    <message>
        <source>%1 answers (*.%2)</source>
        <extracomment>The file chooser&apos;s filter; %1 is the program&apos;s name.</extracomment>
        <translation>תשובות %1 (*.%2)</translation>
    </message>
    <message>
        <source>Save Your Answers</source>
        <extracomment>The title of the file chooser that saves the answers.</extracomment>
        <translation>שמירת התשובות שלך</translation>
    </message>
    <message>
        <source>My answers.morrowmark</source>
        <extracomment>The file name offered, in letters a file name can hold; keep the suffix.</extracomment>
        <translation>התשובות שלי.morrowmark</translation>
    </message>
    <message>
        <source>Open Your Answers</source>
        <extracomment>The title of the file chooser that opens a file of answers.</extracomment>
        <translation>פתיחת התשובות שלך</translation>
    </message>
</context>
<context>
    <name>frmHowSure</name>
    <message>
        <source>How Sure Is This Day?</source>
        <extracomment>Begins messages such as &quot;How Sure Is This Day? cannot be printed.&quot;</extracomment>
        <translation>עד כמה היום הזה בטוח?</translation>
    </message>
    <message>
        <source>Prints the picture and its words on the default printer (Ctrl+P)</source>
        <translation>הדפסת התמונה והמלל שלה במדפסת ברירת המחדל (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>The spread of deaths in words</source>
        <translation>פיזור מקרי המוות במילים</translation>
    </message>
    <message>
        <source>Where the figures come from</source>
        <translation>מאין באים הנתונים</translation>
    </message>
    <message>
        <source>Save How Sure Is This Day?</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>שמירת עד כמה היום הזה בטוח?</translation>
    </message>
    <message>
        <source>How Sure Is This Day.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>עד כמה היום הזה בטוח.pdf</translation>
    </message>
</context>
<context>
    <name>frmLifeInWeeks</name>
    <message>
        <source>Life in Weeks</source>
        <translation>החיים שלך בשבועות</translation>
    </message>
    <message>
        <source>Prints the picture on the default printer (Ctrl+P)</source>
        <translation>הדפסת התמונה במדפסת ברירת המחדל (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;הדפסה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Your Life in Weeks</source>
        <extracomment>Begins messages such as &quot;Your Life in Weeks cannot be printed.&quot;</extracomment>
        <translation>החיים שלך בשבועות</translation>
    </message>
    <message>
        <source>Save Your Life in Weeks</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>שמירת החיים שלך בשבועות</translation>
    </message>
    <message>
        <source>Life in Weeks.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>החיים שלך בשבועות.pdf</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Your Personal Deathday!</source>
        <translation>יום המוות האישי שלך!</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>יום המוות המשוער שלך:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>ציר הזמן האישי שלך:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>לידה</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>מוות</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>שניות שנותרו לך לחיות:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>חישוב השניות שנותרו</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>פעימות הלב שלך עד כה:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>פעימות הלב שנותרו לך:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>הנשימות שלך עד כה:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>הנשימות שנותרו לך:</translation>
    </message>
    <message>
        <source>Printed On %1</source>
        <extracomment>Under the printed page&apos;s photograph; %1 is the date of printing.</extracomment>
        <translation>הודפס בתאריך %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Press any key to continue</source>
        <translation>יש ללחוץ על מקש כלשהו כדי להמשיך</translation>
    </message>
    <message>
        <source>Predict the day you will die!</source>
        <translation>חיזוי יום המוות שלך!</translation>
    </message>
    <message>
        <source>By the Morrowmark developers</source>
        <translation>מאת המפתחים של Morrowmark</translation>
    </message>
</context>
<context>
    <name>frmWhyThisDay</name>
    <message>
        <source>Why This Day?</source>
        <translation>למה דווקא ביום הזה?</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>יום המוות המשוער שלך:</translation>
    </message>
    <message>
        <source>How the day was worked out:</source>
        <translation>איך חישבנו את היום:</translation>
    </message>
    <message>
        <source>What would give you more time:</source>
        <translation>מה יכול להוסיף לך עוד זמן:</translation>
    </message>
    <message>
        <source>Never offered, as no one can change them from now on: the sex, the birth date, a past heart attack, illnesses in the family, having ever used drugs, having smoked.</source>
        <translation>לא יוצעו לעולם, כי אף אחד לא יכול לשנות אותם מעכשיו: המין, תאריך הלידה, התקף לב בעבר, מחלות במשפחה, שימוש בסמים אי פעם, עישון בעבר.</translation>
    </message>
    <message>
        <source>These are Morrowmark&apos;s own rules, not medical advice.</source>
        <translation>אלה כללים של Morrowmark בלבד, לא ייעוץ רפואי.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>יום המוות החזוי שלך ויום השבוע שבו הוא חל</translation>
    </message>
    <message>
        <source>The answers no change is offered for, and why</source>
        <translation>התשובות שלא מוצע להן שינוי, ולמה</translation>
    </message>
    <message>
        <source>The life span your answers start from</source>
        <translation>תוחלת החיים שממנה החישוב מתחיל</translation>
    </message>
    <message>
        <source>How this answer moves your life span</source>
        <translation>איך התשובה הזו משנה את תוחלת החיים שלך</translation>
    </message>
    <message>
        <source>Checked drugs that do not move your life span</source>
        <translation>סמים שסומנו ואינם משנים את תוחלת החיים שלך</translation>
    </message>
    <message>
        <source>Rounded to whole days</source>
        <translation>מעוגל לימים שלמים</translation>
    </message>
    <message>
        <source>The deathday moves by whole days only</source>
        <translation>יום המוות זז בימים שלמים בלבד</translation>
    </message>
    <message>
        <source>Added up</source>
        <extracomment>The amounts above, added up.</extracomment>
        <translation>בסך הכול</translation>
    </message>
    <message>
        <source>Added to your birth date, years first, then months, then days</source>
        <translation>נוסף לתאריך הלידה שלך, קודם השנים, אחר כך החודשים ואז הימים</translation>
    </message>
    <message>
        <source>Your life span</source>
        <translation>תוחלת החיים שלך</translation>
    </message>
    <message>
        <source>The years, months and days from your birth date to your deathday</source>
        <translation>השנים, החודשים והימים מתאריך הלידה שלך עד יום המוות שלך</translation>
    </message>
    <message>
        <source>Your deathday with only this answer changed</source>
        <translation>יום המוות שלך אם רק התשובה הזו תשתנה</translation>
    </message>
    <message>
        <source>Left out: a better answer to %1 would put the deathday after %2, the calendar&apos;s last day.</source>
        <extracomment>%1 names questions, such as &quot;personality and pet&quot;; %2 is the calendar&apos;s last day.</extracomment>
        <translation>לא נכלל: תשובה טובה יותר בנושא %1 הייתה מעבירה את יום המוות אל אחרי %2, היום האחרון בלוח השנה.</translation>
    </message>
    <message>
        <source>Changes the calendar cannot hold</source>
        <translation>שינויים שלוח השנה לא יכול להכיל</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>כל תשובה שאפשר לשנות כבר במיטבה.</translation>
    </message>
    <message>
        <source>No change would give you more time</source>
        <translation>שום שינוי לא יוסיף לך זמן</translation>
    </message>
</context>
</TS>
