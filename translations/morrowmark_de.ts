<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
<context>
    <name>AnswersFile</name>
    <message>
        <source>The answer &quot;%1&quot; is not a date written as text, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file, which stays in English.</extracomment>
        <translation>Die Antwort „%1“ ist kein als Text geschriebenes Datum wie „1960-01-31“.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is &quot;%2&quot;, which is not a date of the calendar written as year-month-day, such as &quot;1960-01-31&quot;.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 is the date the file holds.</extracomment>
        <translation>Die Antwort „%1“ ist „%2“, kein Datum des Kalenders in der Form Jahr-Monat-Tag wie „1960-01-31“.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not one of %2.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 lists the names it may hold.</extracomment>
        <translation>Die Antwort „%1“ ist keine von %2.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is neither true nor false.</source>
        <extracomment>%1 is the answer&apos;s name in the file; true and false stay in English.</extracomment>
        <translation>Die Antwort „%1“ ist weder true noch false.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 and %3 the lowest and highest number.</extracomment>
        <translation>Die Antwort „%1“ ist keine ganze Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is not text.</source>
        <extracomment>%1 is the answer&apos;s name in the file.</extracomment>
        <translation>Die Antwort „%1“ ist kein Text.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB, far larger than a file of answers.</source>
        <translation>Sie ist größer als %1 KiB, viel größer als eine Datei mit Antworten.</translation>
    </message>
    <message>
        <source>It is not text in UTF-8.</source>
        <translation>Sie ist kein Text in UTF-8.</translation>
    </message>
    <message>
        <source>It ends too soon, as if it were cut short.</source>
        <translation>Sie endet zu früh, als wäre sie abgeschnitten.</translation>
    </message>
    <message>
        <source>It is not JSON text: a mistake at character %1.</source>
        <extracomment>%1 counts characters from the file&apos;s start.</extracomment>
        <translation>Sie ist kein JSON-Text: ein Fehler bei Zeichen %1.</translation>
    </message>
    <message>
        <source>It is not a file of answers saved by %1.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Sie ist keine von %1 gespeicherte Datei mit Antworten.</translation>
    </message>
    <message>
        <source>Its version is not a whole number from 1 up.</source>
        <translation>Ihre Version ist keine ganze Zahl ab 1.</translation>
    </message>
    <message>
        <source>It was saved by a later %1, in version %2 of the file; this %1 reads version %3.</source>
        <extracomment>%1 is the program&apos;s name; %2 the file&apos;s version, %3 the one this program reads.</extracomment>
        <translation>Sie wurde von einem neueren %1 gespeichert, in Version %2 der Datei; dieses %1 liest Version %3.</translation>
    </message>
    <message>
        <source>It holds no answers.</source>
        <translation>Sie enthält keine Antworten.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; cannot be opened.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says what is wrong, in a sentence of its own.</extracomment>
        <translation>Die Antworten in „%1“ können nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>The answers could not be saved as &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file&apos;s name and folder; %2 says why, in a sentence of its own.</extracomment>
        <translation>Die Antworten konnten nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The answer &quot;%1&quot; is longer than the %2 characters its box holds.</source>
        <extracomment>%1 is the answer&apos;s name in the file; %2 the most characters it may have.</extracomment>
        <translation>Die Antwort „%1“ ist länger als die %2 Zeichen, die ihr Feld fasst.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 predicts the day that you will die.</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>%1 sagt den Tag voraus, an dem Sie sterben werden.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <extracomment>--help&apos;s own line in the help.</extracomment>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version number and end.</source>
        <extracomment>--version&apos;s line in the help.</extracomment>
        <translation>Die Versionsnummer zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the deathday that the answers in FILE give, and the days lived and left, without opening a window.</source>
        <translation>Den Todestag, den die Antworten in FILE ergeben, und die gelebten und verbleibenden Tage ausgeben, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>A file of answers (.%1) to open.</source>
        <extracomment>The name of the command line&apos;s file, as the help&apos;s usage line writes it.</extracomment>
        <translation>Eine Datei mit Antworten (.%1), die geöffnet wird.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Es kann nur eine Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>„%1 --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>The answers in &quot;%1&quot; give no deathday.

%2</source>
        <extracomment>%1 is the file&apos;s name; %2 says what is wrong, as the window&apos;s message says it.</extracomment>
        <translation>Die Antworten in „%1“ ergeben keinen Todestag.

%2</translation>
    </message>
    <message>
        <source>Deathday: %1</source>
        <extracomment>The command line&apos;s lines; %1 is written as the results page writes it.</extracomment>
        <translation>Todestag: %1</translation>
    </message>
    <message>
        <source>Life span: %1</source>
        <translation>Lebensdauer: %1</translation>
    </message>
    <message>
        <source>Days lived: %1</source>
        <translation>Gelebte Tage: %1</translation>
    </message>
    <message>
        <source>Days left: %1</source>
        <translation>Verbleibende Tage: %1</translation>
    </message>
    <message>
        <source>The deathday has passed: you have lived longer than the average person.</source>
        <translation>Der Todestag ist vorüber: Sie haben länger gelebt als der Durchschnitt.</translation>
    </message>
    <message>
        <source>With %1: print them as one JSON object, the same in every language.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>Mit %1: sie als ein JSON-Objekt ausgeben, in jeder Sprache gleich.</translation>
    </message>
    <message>
        <source>%1 needs the file of answers to read.</source>
        <extracomment>%1 is the option --deathday, which stays as it is.</extracomment>
        <translation>%1 braucht die Datei mit Antworten, die gelesen werden soll.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <extracomment>%1 and %2 are the options --json and --deathday, which stay as they are.</extracomment>
        <translation>%1 gehört zu %2.</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>Written 2026 by the Morrowmark developers for Morrowmark Software</source>
        <translation>2026 geschrieben von den Morrowmark-Entwicklern für Morrowmark Software</translation>
    </message>
    <message>
        <source>Pictures and icon made from Twemoji graphics, © Twitter/X and other contributors, licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). The headstone photograph is our own render.</source>
        <extracomment>The licence asks for this credit; keep the names, the licence and its address as they are.</extracomment>
        <translation>Bilder und Symbol nach Twemoji-Grafiken, © Twitter/X und weitere Mitwirkende, lizenziert unter CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). Das Foto des Grabsteins ist unser eigenes Rendering.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dialog Caption</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation>Dialogtitel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Morrowmark Help</source>
        <translation>Morrowmark-Hilfe</translation>
    </message>
    <message>
        <source>Your computer must me set to the correct date and time for this program to work properly. This program is incompatible with some international versions of operating systems because the system calendar is formatted differently. The future version will be backwords compatible with both calendar systems. Please check for updates. If you find any bugs please contact us at %1 . If you have any suggestions that could improve any upcomming versions please email them to %2 . </source>
        <extracomment>%1 is the address for bugs, %2 the one for ideas. The English text keeps the slips of the original program (&quot;must me&quot;, &quot;backwords&quot;, &quot;upcomming&quot;); a translation need not.</extracomment>
        <translation>Damit dieses Programm richtig funktioniert, müssen Datum und Uhrzeit Ihres Computers korrekt eingestellt sein. Dieses Programm ist mit einigen internationalen Betriebssystemversionen nicht kompatibel, weil der Systemkalender dort anders formatiert ist. Die künftige Version wird mit beiden Kalendersystemen abwärtskompatibel sein. Bitte suchen Sie nach Aktualisierungen. Wenn Sie Fehler finden, schreiben Sie uns bitte an %1 . Vorschläge, die künftige Versionen verbessern könnten, senden Sie bitte per E-Mail an %2 . </translation>
    </message>
</context>
<context>
    <name>ExplanationWords</name>
    <message>
        <source>half a year</source>
        <translation>ein halbes Jahr</translation>
    </message>
    <message>
        <source>half a month</source>
        <translation>ein halber Monat</translation>
    </message>
    <message>
        <source>half a day</source>
        <translation>ein halber Tag</translation>
    </message>
    <message>
        <source>half a beer</source>
        <translation>ein halbes Bier</translation>
    </message>
    <message>
        <source>%1 years</source>
        <extracomment>A fraction of years, such as &quot;0.4 years&quot;.</extracomment>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>A fraction of months, such as &quot;0.4 months&quot;.</extracomment>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>%1 days</source>
        <extracomment>A fraction of days, such as &quot;0.4 days&quot;.</extracomment>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 beers</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers&quot;.</extracomment>
        <translation>%1 Biere</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s)</source>
        <translation>
            <numerusform>%1 Bier</numerusform>
            <numerusform>%1 Biere</numerusform>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>What an answer does to the life span.</extracomment>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>%1 is an amount of time, such as &quot;2 years, 6 months and 3 days&quot;.</extracomment>
        <translation>%1 mehr</translation>
    </message>
    <message>
        <source>%1 less</source>
        <translation>%1 weniger</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>once a week</source>
        <translation>einmal pro Woche</translation>
    </message>
    <message>
        <source>twice a week</source>
        <translation>zweimal pro Woche</translation>
    </message>
    <message>
        <source>3 times a week</source>
        <translation>3-mal pro Woche</translation>
    </message>
    <message>
        <source>4 times a week</source>
        <translation>4-mal pro Woche</translation>
    </message>
    <message>
        <source>5 or more times a week</source>
        <translation>5-mal oder öfter pro Woche</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Exposure to cigarette smoke.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>second-hand smoke</source>
        <translation>passiv</translation>
    </message>
    <message>
        <source>used to smoke</source>
        <translation>früher</translation>
    </message>
    <message>
        <source>moderate smoker</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>heavy smoker</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>cocaine</source>
        <translation>Kokain</translation>
    </message>
    <message>
        <source>marijuana</source>
        <translation>Marihuana</translation>
    </message>
    <message>
        <source>acid</source>
        <extracomment>The drug LSD.</extracomment>
        <translation>LSD</translation>
    </message>
    <message>
        <source>weed</source>
        <extracomment>The drug cannabis, as a list of drugs beside &quot;marijuana&quot; names it.</extracomment>
        <translation>Gras</translation>
    </message>
    <message>
        <source>ecstasy</source>
        <translation>Ecstasy</translation>
    </message>
    <message>
        <source>heroin</source>
        <translation>Heroin</translation>
    </message>
    <message>
        <source>not answered</source>
        <extracomment>An answer left empty.</extracomment>
        <translation>keine Angabe</translation>
    </message>
    <message>
        <source>optimistic</source>
        <translation>optimistisch</translation>
    </message>
    <message>
        <source>none</source>
        <comment>personality</comment>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>pessimistic</source>
        <translation>pessimistisch</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night</source>
        <translation>
            <numerusform>%1 Stunde pro Nacht</numerusform>
            <numerusform>%1 Stunden pro Nacht</numerusform>
        </translation>
    </message>
    <message>
        <source>half a beer a week</source>
        <translation>ein halbes Bier pro Woche</translation>
    </message>
    <message>
        <source>%1 beers a week</source>
        <extracomment>A fraction of beers, such as &quot;0.8 beers a week&quot;.</extracomment>
        <translation>%1 Biere pro Woche</translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s) a week</source>
        <translation>
            <numerusform>%1 Bier pro Woche</numerusform>
            <numerusform>%1 Biere pro Woche</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting span</source>
        <translation>Ausgangslebensdauer</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Heart attack before</source>
        <translation>Früherer Herzinfarkt</translation>
    </message>
    <message>
        <source>Diet</source>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>Stress</source>
        <extracomment>The noun: how much stress the user has.</extracomment>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Smoking</source>
        <translation>Rauchen</translation>
    </message>
    <message>
        <source>Ever used drugs</source>
        <translation>Jemals Drogen genommen</translation>
    </message>
    <message>
        <source>First drug checked</source>
        <translation>Erste angekreuzte Droge</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Persönlichkeit</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Schlaf</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Haustier</translation>
    </message>
    <message>
        <source>In the family</source>
        <extracomment>The illnesses that run in the user&apos;s family.</extracomment>
        <translation>In der Familie</translation>
    </message>
    <message>
        <source>starting span</source>
        <comment>inside a sentence</comment>
        <translation>Ausgangslebensdauer</translation>
    </message>
    <message>
        <source>exercise</source>
        <comment>inside a sentence</comment>
        <translation>Sport</translation>
    </message>
    <message>
        <source>weight</source>
        <comment>inside a sentence</comment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>heart attack before</source>
        <comment>inside a sentence</comment>
        <translation>früherer Herzinfarkt</translation>
    </message>
    <message>
        <source>diet</source>
        <comment>inside a sentence</comment>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>stress</source>
        <comment>inside a sentence</comment>
        <translation>Stress</translation>
    </message>
    <message>
        <source>drinks</source>
        <comment>inside a sentence</comment>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>smoking</source>
        <comment>inside a sentence</comment>
        <translation>Rauchen</translation>
    </message>
    <message>
        <source>ever used drugs</source>
        <comment>inside a sentence</comment>
        <translation>jemals Drogen genommen</translation>
    </message>
    <message>
        <source>first drug checked</source>
        <comment>inside a sentence</comment>
        <translation>erste angekreuzte Droge</translation>
    </message>
    <message>
        <source>personality</source>
        <comment>inside a sentence</comment>
        <translation>Persönlichkeit</translation>
    </message>
    <message>
        <source>sleep</source>
        <comment>inside a sentence</comment>
        <translation>Schlaf</translation>
    </message>
    <message>
        <source>pet</source>
        <comment>inside a sentence</comment>
        <translation>Haustier</translation>
    </message>
    <message>
        <source>in the family</source>
        <comment>inside a sentence</comment>
        <translation>in der Familie</translation>
    </message>
    <message>
        <source>a man</source>
        <translation>ein Mann</translation>
    </message>
    <message>
        <source>a woman</source>
        <translation>eine Frau</translation>
    </message>
    <message>
        <source>overweight</source>
        <translation>Übergewicht</translation>
    </message>
    <message>
        <source>average</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <extracomment>%1 is a diet check box&apos;s caption, such as &quot;Fish&quot;.</extracomment>
        <translation>„%1“ angekreuzt</translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation>„%1“ nicht angekreuzt</translation>
    </message>
    <message>
        <source>%1 of 10</source>
        <extracomment>A stress level on the scale from 0 to 10.</extracomment>
        <translation>%1 von 10</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (10 or more)</source>
        <translation>
            <numerusform>%1 Stunde pro Nacht (10 oder mehr)</numerusform>
            <numerusform>%1 Stunden pro Nacht (10 oder mehr)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (6 to 9)</source>
        <translation>
            <numerusform>%1 Stunde pro Nacht (6 bis 9)</numerusform>
            <numerusform>%1 Stunden pro Nacht (6 bis 9)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (5 or fewer)</source>
        <translation>
            <numerusform>%1 Stunde pro Nacht (5 oder weniger)</numerusform>
            <numerusform>%1 Stunden pro Nacht (5 oder weniger)</numerusform>
        </translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>An answer to a yes-or-no question.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>diabetes</source>
        <translation>Diabetes</translation>
    </message>
    <message>
        <source>heart disease</source>
        <translation>Herzerkrankungen</translation>
    </message>
    <message>
        <source>cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A change of an answer, from %1 to %2. A right-to-left language points the arrow left.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>check %1</source>
        <extracomment>Advice to check or uncheck a diet box; %1 is its caption, such as &quot;Fish&quot;.</extracomment>
        <translation>„%1“ ankreuzen</translation>
    </message>
    <message>
        <source>uncheck %1</source>
        <translation>Kreuz bei „%1“ entfernen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A question and its answer: &quot;Sleep: 8 hours a night&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Starting span for a man</source>
        <translation>Ausgangslebensdauer für einen Mann</translation>
    </message>
    <message>
        <source>Starting span for a woman</source>
        <translation>Ausgangslebensdauer für eine Frau</translation>
    </message>
    <message>
        <source>%1, rounded away</source>
        <extracomment>%1 is an amount such as &quot;0.4 days less&quot;, which rounding to whole days takes away again.</extracomment>
        <translation>%1, entfällt beim Runden</translation>
    </message>
    <message>
        <source>Also checked: %1</source>
        <extracomment>%1 lists drugs, such as &quot;acid and heroin&quot;.</extracomment>
        <translation>Ebenfalls angekreuzt: %1</translation>
    </message>
    <message>
        <source>not counted: only the first checked drug counts</source>
        <translation>nicht gezählt: Nur die erste angekreuzte Droge zählt</translation>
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
            <numerusform>%1, %2 Tag später</numerusform>
            <numerusform>%1, %2 Tage später</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>before a figure</comment>
        <extracomment>Joins the last item of a list when it begins with a figure: &quot;2 years, 6 months and 3 days&quot;. Hebrew puts a maqaf between the conjunction and the figure.</extracomment>
        <translation>%1 und %2</translation>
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
        <translation>Das Geburtsdatum, %1, liegt noch in der Zukunft, und die Sterbetafeln sprechen nur von Menschen, die schon geboren sind.</translation>
    </message>
    <message>
        <source>Someone born on %1 is older today than the life tables reach: they end at age %2.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the oldest age the tables reach.</extracomment>
        <translation>Wer am %1 geboren ist, ist heute älter, als die Sterbetafeln reichen: Sie enden mit %2 Jahren.</translation>
    </message>
    <message>
        <source>For someone born on %1 the deaths would go on past %2, the last year the calendar holds, so they cannot be shown.</source>
        <extracomment>%1 is the birth date with its weekday; %2 is the calendar&apos;s last year.</extracomment>
        <translation>Für Menschen, die am %1 geboren sind, reichten die Todesfälle über %2 hinaus, das letzte Jahr des Kalenders; darum lassen sie sich nicht zeigen.</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day, %1, is already past, so there is nothing to set beside it.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday.</extracomment>
        <translation>Morrowmarks Tag, %1, ist schon vorbei; es gibt nichts, was sich daneben stellen ließe.</translation>
    </message>
    <message>
        <source>Of 100 women born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <extracomment>%1 is the birth date with its weekday; %2 and %4 are dates, %3 and %5 the ages on them. Of 100 such people, 50 die before %2 and 25 live past %4.</extracomment>
        <translation>Von 100 Frauen, die am %1 geboren sind und heute leben, stirbt die Hälfte vor dem %2 (mit %3 Jahren) und die Hälfte danach; eine von vier lebt über den %4 hinaus (mit %5 Jahren).</translation>
    </message>
    <message>
        <source>Of 100 men born on %1 who are alive today, half die before %2 (age %3) and half after; one in four lives past %4 (age %5).</source>
        <translation>Von 100 Männern, die am %1 geboren sind und heute leben, stirbt die Hälfte vor dem %2 (mit %3 Jahren) und die Hälfte danach; einer von vier lebt über den %4 hinaus (mit %5 Jahren).</translation>
    </message>
    <message>
        <source>Eight in ten of them die between %1 (age %2) and %3 (age %4).</source>
        <extracomment>%1 and %3 are dates, %2 and %4 the ages on them: 10 of the 100 have died by %1, 90 by %3.</extracomment>
        <translation>Acht von zehn sterben zwischen dem %1 (mit %2 Jahren) und dem %3 (mit %4 Jahren).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of them have died</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 von ihnen ist gestorben</numerusform>
            <numerusform>%1 von ihnen sind gestorben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are alive</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 lebt noch</numerusform>
            <numerusform>%1 leben noch</numerusform>
        </translation>
    </message>
    <message>
        <source>By Morrowmark&apos;s day, %1, %2 and %3.</source>
        <extracomment>%1 is the program&apos;s deathday with its weekday; %2 says how many of the 100 have died by then, &quot;22 of them have died&quot;; %3 how many are alive, &quot;78 are alive&quot;.</extracomment>
        <translation>Bis zu Morrowmarks Tag, %1, gilt: %2 und %3.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for women born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <extracomment>Under the picture: what its figures are, and what they are not.</extracomment>
        <translation>Diese Zahlen sind Bevölkerungsstatistiken der Vereinigten Staaten für Frauen, die an Ihrem Geburtsdatum geboren sind, aus den Sterbetafeln der Social Security Administration. Sie wissen nichts von Ihren Antworten; die zählen nur für Morrowmarks Tag.</translation>
    </message>
    <message>
        <source>These figures are United States population statistics for men born on your birth date, from the Social Security Administration&apos;s life tables. They know nothing of your answers, which only Morrowmark&apos;s day takes in.</source>
        <translation>Diese Zahlen sind Bevölkerungsstatistiken der Vereinigten Staaten für Männer, die an Ihrem Geburtsdatum geboren sind, aus den Sterbetafeln der Social Security Administration. Sie wissen nichts von Ihren Antworten; die zählen nur für Morrowmarks Tag.</translation>
    </message>
</context>
<context>
    <name>LifeWeeksPicture</name>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Your life in weeks</source>
        <translation>Ihr Leben in Wochen</translation>
    </message>
    <message>
        <source>%1 lived, %2 left. Time left: %3, %4 and %5, or %6 and %7, or %8, or %9.</source>
        <extracomment>%1 and %2 count weeks; the time left follows as years (%3), months (%4) and days (%5), as weeks (%6) and days (%7), as days (%8) and as hours (%9).</extracomment>
        <translation>%1 gelebt, %2 übrig. Verbleibende Zeit: %3, %4 und %5 oder %6 und %7 oder %8 oder %9.</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Jede Antwort, die Sie ändern können, ist bereits die bestmögliche.</translation>
    </message>
    <message>
        <source>Extra weeks with the best change (%1): %2 later</source>
        <extracomment>%1 is the change, such as &quot;Sleep: 0 → 10 hours a night&quot;; %2 counts days.</extracomment>
        <translation>Zusätzliche Wochen mit der besten Änderung (%1): %2 später</translation>
    </message>
    <message>
        <source>Your life in weeks: born %1, deathday %2</source>
        <extracomment>The picture&apos;s title; %1 and %2 are dates with their weekdays.</extracomment>
        <translation>Ihr Leben in Wochen: geboren am %1, Todestag %2</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Over the column of ages, in a narrow space.</extracomment>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Weeks lived</source>
        <translation>Gelebte Wochen</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Weeks left, to the deathday&apos;s week</source>
        <translation>Verbleibende Wochen bis zur Woche des Todestags</translation>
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
        <translation>%1 kann nicht gedruckt werden.

%2

Möchten Sie die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>%1 could not be printed.

%2

Would you like to save the page as a PDF file instead?</source>
        <translation>%1 konnte nicht gedruckt werden.

%2

Möchten Sie die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The page was closed before it could be saved.</source>
        <translation>Die Seite wurde geschlossen, bevor sie gespeichert werden konnte.</translation>
    </message>
    <message>
        <source>%1 could not be saved as a PDF file.

%2</source>
        <extracomment>%1 names the page, such as &quot;Your Deathday&quot;; %2 says why.</extracomment>
        <translation>%1 konnte nicht als PDF-Datei gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Your Deathday</source>
        <extracomment>Begins messages such as &quot;Your Deathday cannot be printed.&quot;</extracomment>
        <translation>Ihr Todestag</translation>
    </message>
    <message>
        <source>Save Your Personal Deathday</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Ihren persönlichen Todestag speichern</translation>
    </message>
    <message>
        <source>Deathday.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Todestag.pdf</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The file &quot;%1&quot; could not take another page.</source>
        <translation>Die Datei „%1“ konnte keine weitere Seite aufnehmen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>No file was given to save the page in.</source>
        <translation>Es wurde keine Datei zum Speichern der Seite angegeben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Die Datei „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The printing service (CUPS) is not running or cannot be reached at &quot;%1&quot;: %2</source>
        <extracomment>%1 is the print server&apos;s name, %2 CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>Der Druckdienst (CUPS) läuft nicht oder ist unter „%1“ nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>CUPS gives no reason.</source>
        <translation>CUPS nennt keinen Grund.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; aborted the job: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>Der Drucker „%1“ hat den Auftrag abgebrochen: %2</translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; was cancelled: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation>Der Auftrag auf dem Drucker „%1“ wurde abgebrochen: %2</translation>
    </message>
    <message>
        <source>The printing service (CUPS) cannot be used here: %1</source>
        <extracomment>%1 is the reason the CUPS library could not be opened.</extracomment>
        <translation>Der Druckdienst (CUPS) kann hier nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>This computer has printers but no default printer.</source>
        <translation>Dieser Computer hat Drucker, aber keinen Standarddrucker.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>Der Drucker „%1“ nimmt keine Aufträge an: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation>Der Drucker „%1“ ist angehalten: %2</translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation>Die Seite für den Drucker „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation>Der Drucker „%1“ hat den Auftrag abgelehnt: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation>Der Drucker „%1“ konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the page.</source>
        <translation>Der Drucker „%1“ hat die Seite nicht angenommen.</translation>
    </message>
    <message>
        <source>The default printer could not be found.</source>
        <translation>Der Standarddrucker wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be opened for printing.</source>
        <translation>Der Drucker „%1“ konnte nicht zum Drucken geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, such as 2.0.5.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left. Nothing else.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SpreadPicture</name>
    <message>
        <source>How many of 100 are still alive, year by year</source>
        <extracomment>The picture&apos;s name, as a screen reader says it.</extracomment>
        <translation>Wie viele von 100 noch leben, Jahr für Jahr</translation>
    </message>
    <message>
        <source>Still alive, of 100 alive today</source>
        <extracomment>Over the picture&apos;s upright axis.</extracomment>
        <translation>Noch am Leben, von 100 heute Lebenden</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Names the row of calendar years under the picture, in a narrow space.</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>Names the row of ages under the years, in a narrow space.</extracomment>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Half have died: %1</source>
        <extracomment>Names the line of the day by which half of the 100 have died; %1 is that date.</extracomment>
        <translation>Die Hälfte ist gestorben: %1</translation>
    </message>
    <message>
        <source>Morrowmark&apos;s day: %1</source>
        <extracomment>Names the line of the program&apos;s own deathday; %1 is that date.</extracomment>
        <translation>Morrowmarks Tag: %1</translation>
    </message>
    <message>
        <source>The middle half of the deaths, 25 to 75 of 100</source>
        <translation>Die mittlere Hälfte der Todesfälle, 25 bis 75 von 100</translation>
    </message>
    <message>
        <source>The middle 80, 10 to 90 of 100</source>
        <translation>Die mittleren 80, 10 bis 90 von 100</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Opens the system&apos;s own program that shows the computer&apos;s details.</extracomment>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation>Kontakt: %1</translation>
    </message>
    <message>
        <source>Updates: %1</source>
        <translation>Aktualisierungen: %1</translation>
    </message>
    <message>
        <source>The information for this program is based on the average person. Make sure your computer&apos;s clock is set to the correct date!</source>
        <translation>Die Angaben dieses Programms beruhen auf dem Durchschnittsmenschen. Achten Sie darauf, dass die Uhr Ihres Computers auf das richtige Datum eingestellt ist!</translation>
    </message>
    <message>
        <source>Life tables: US Social Security Administration, 2020 Trustees Report (public domain).</source>
        <extracomment>Where the death rates behind How Sure Is This Day? come from: the yearly report of the US Social Security trustees. A work of the US government, free for anyone to use.</extracomment>
        <translation>Sterbetafeln: US Social Security Administration, Trustees Report 2020 (gemeinfrei).</translation>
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
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>What a screen reader calls the page&apos;s photograph.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Month of Birth:</source>
        <translation>Geburtsmonat:</translation>
    </message>
    <message>
        <source>Month of Birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Day of Birth:</source>
        <translation>Tag der Geburt:</translation>
    </message>
    <message>
        <source>Day of Birth</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>Year of Birth:</source>
        <translation>Geburtsjahr:</translation>
    </message>
    <message>
        <source>Year of Birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>How many times a week do you exercise?</source>
        <translation>Wie oft pro Woche treiben Sie Sport?</translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation>Ihr Gewicht:</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation>Übergewicht</translation>
    </message>
    <message>
        <source>Have you had a heart attack before?</source>
        <translation>Hatten Sie schon einen Herzinfarkt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer to the question beside it, in a small option box.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Your diet consists of:</source>
        <translation>Ihre Ernährung besteht aus:</translation>
    </message>
    <message>
        <source>Fruits and Vegetables</source>
        <translation>Obst und Gemüse</translation>
    </message>
    <message>
        <source>Beef / Pork</source>
        <extracomment>A diet check box: red meat.</extracomment>
        <translation>Rind / Schwein</translation>
    </message>
    <message>
        <source>Poultry</source>
        <translation>Geflügel</translation>
    </message>
    <message>
        <source>Junk Food</source>
        <translation>Junkfood</translation>
    </message>
    <message>
        <source>Daily Vitamins</source>
        <translation>Tägliche Vitamine</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Stress / Drugs</source>
        <extracomment>A tab of the questionnaire.</extracomment>
        <translation>Stress / Drogen</translation>
    </message>
    <message>
        <source>How much stress do you have?</source>
        <translation>Wie viel Stress haben Sie?</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The stress scale&apos;s low end, in a narrow space under the slider.</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>The middle of the stress scale, in a narrow space under the slider.</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The stress scale&apos;s high end, in a narrow space under the slider.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Do you drink:</source>
        <translation>Alkoholkonsum:</translation>
    </message>
    <message>
        <source>Number of beers you drink a week: (ex. 5)</source>
        <translation>Anzahl Biere pro Woche: (z.&#xa0;B. 5)</translation>
    </message>
    <message>
        <source>Number of beers you drink a week</source>
        <translation>Anzahl Biere pro Woche</translation>
    </message>
    <message>
        <source>What is your exposure to cigarette smoke:</source>
        <translation>Belastung durch Zigarettenrauch:</translation>
    </message>
    <message>
        <source>Have you ever used drugs?</source>
        <translation>Haben Sie jemals Drogen genommen?</translation>
    </message>
    <message>
        <source>Which drugs have you used heavily?</source>
        <translation>Welche Drogen haben Sie in großen Mengen genommen?</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Kokain</translation>
    </message>
    <message>
        <source>Marijuana</source>
        <translation>Marihuana</translation>
    </message>
    <message>
        <source>Acid</source>
        <extracomment>The drug LSD, in a small check box.</extracomment>
        <translation>LSD</translation>
    </message>
    <message>
        <source>Weed</source>
        <extracomment>The drug cannabis, in a small check box beside &quot;Marijuana&quot;.</extracomment>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Ecstasy</source>
        <translation>Ecstasy</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Heroin</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Persönlichkeit</translation>
    </message>
    <message>
        <source>What is your personality</source>
        <translation>Welcher Typ sind Sie</translation>
    </message>
    <message>
        <source>Optimistic</source>
        <translation>Optimistisch</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>A personality that is neither optimistic nor pessimistic.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Pessimistic</source>
        <translation>Pessimistisch</translation>
    </message>
    <message>
        <source>On average, how many hours of sleep do you get a night?</source>
        <translation>Wie viele Stunden schlafen Sie durchschnittlich pro Nacht?</translation>
    </message>
    <message>
        <source>0   1  2   3   4   5   6  7   8   9 10 11 12</source>
        <translation>0   1  2   3   4   5   6  7   8   9 10 11 12</translation>
    </message>
    <message>
        <source>Do you own a pet?</source>
        <translation>Haben Sie ein Haustier?</translation>
    </message>
    <message>
        <source>Do any of the following run in your family?</source>
        <translation>Kommt eine dieser Krankheiten in Ihrer Familie vor?</translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation>Diabetes</translation>
    </message>
    <message>
        <source>Heart Disease</source>
        <translation>Herzerkrankungen</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Deathday</source>
        <extracomment>A tab: the page with the prediction.</extracomment>
        <translation>Todestag</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Ihr voraussichtlicher Todestag:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Ihr persönlicher Zeitstrahl:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Gestorben</translation>
    </message>
    <message>
        <source>Years lived</source>
        <translation>Gelebte Jahre</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Sekunden, die Ihnen noch bleiben:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Restzeit wird berechnet</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Ihre bisherigen Herzschläge:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Ihre verbleibenden Herzschläge:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Ihre bisherigen Atemzüge:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Ihre verbleibenden Atemzüge:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Why This Day?</source>
        <translation>Wa&amp;rum dieser Tag?</translation>
    </message>
    <message>
        <source>&amp;Life in Weeks</source>
        <translation>Ihr &amp;Leben in Wochen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Über &amp;Morrowmark</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>how many times a week you exercise</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>1 Time</source>
        <comment>how many times a week you exercise</comment>
        <translation>1-mal</translation>
    </message>
    <message>
        <source>2 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>2-mal</translation>
    </message>
    <message>
        <source>3 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>3-mal</translation>
    </message>
    <message>
        <source>4 Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>4-mal</translation>
    </message>
    <message>
        <source>5 or more Times</source>
        <comment>how many times a week you exercise</comment>
        <translation>5-mal oder öfter</translation>
    </message>
    <message>
        <source>None</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Second-hand smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Passivrauchen</translation>
    </message>
    <message>
        <source>Used to smoke</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Früheres Rauchen</translation>
    </message>
    <message>
        <source>Moderate smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Mäßiges Rauchen</translation>
    </message>
    <message>
        <source>Heavy smoker</source>
        <comment>exposure to cigarette smoke</comment>
        <translation>Starkes Rauchen</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>Ihr vorhergesagter Todestag mit Wochentag</translation>
    </message>
    <message>
        <source>Your birthday, at the start of your personal timeline</source>
        <translation>Ihr Geburtstag, am Anfang Ihres persönlichen Zeitstrahls</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>The name a screen reader gives today&apos;s date on the timeline.</extracomment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Today, on your personal timeline</source>
        <translation>Heute, auf Ihrem persönlichen Zeitstrahl</translation>
    </message>
    <message>
        <source>Your deathday, at the end of your personal timeline</source>
        <translation>Ihr Todestag, am Ende Ihres persönlichen Zeitstrahls</translation>
    </message>
    <message>
        <source>Counts down every second</source>
        <translation>Zählt jede Sekunde herunter</translation>
    </message>
    <message>
        <source>Counts up with every heart beat</source>
        <translation>Zählt mit jedem Herzschlag hoch</translation>
    </message>
    <message>
        <source>Counts down with every heart beat</source>
        <translation>Zählt mit jedem Herzschlag herunter</translation>
    </message>
    <message>
        <source>Counts up with every breath</source>
        <translation>Zählt mit jedem Atemzug hoch</translation>
    </message>
    <message>
        <source>Counts down with every breath</source>
        <translation>Zählt mit jedem Atemzug herunter</translation>
    </message>
    <message>
        <source>%1, between %2 and %3</source>
        <extracomment>A stress level between two of the scale&apos;s words: &quot;3, between Low and Medium&quot;.</extracomment>
        <translation>%1, zwischen %2 und %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <extracomment>Hours of sleep a night, as the slider stands.</extracomment>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 predicts the day that you will die by asking you questions about your life. Enter your birthday below and press next. You will be asked more questions to better our prediction in your personal Deathday.</source>
        <extracomment>&quot;Next&quot; is the caption of the page&apos;s Next button.</extracomment>
        <translation>%1 sagt Ihnen anhand einiger Fragen zu Ihrem Leben den Tag voraus, an dem Sie sterben werden. Geben Sie unten Ihren Geburtstag ein und klicken Sie auf „Weiter“. Danach folgen weitere Fragen, damit die Vorhersage Ihres persönlichen Todestags genauer wird.</translation>
    </message>
    <message>
        <source>Congratulations! You have lived longer than the average person!</source>
        <translation>Herzlichen Glückwunsch! Sie haben länger gelebt als der Durchschnitt!</translation>
    </message>
    <message>
        <source>WOW</source>
        <extracomment>The title of the message that congratulates a user who outlived the prediction.</extracomment>
        <translation>WOW</translation>
    </message>
    <message>
        <source>%1 of %2 years lived</source>
        <translation>%1 von %2 Jahren gelebt</translation>
    </message>
    <message>
        <source>The month of birth is empty. Please choose a month from the list.</source>
        <translation>Der Geburtsmonat fehlt. Bitte wählen Sie einen Monat aus der Liste.</translation>
    </message>
    <message>
        <source>The month of birth &quot;%1&quot; is not a month. Please choose a month from the list, 01 to 12.</source>
        <translation>Der Geburtsmonat „%1“ ist kein Monat. Bitte wählen Sie einen Monat aus der Liste, 01 bis 12.</translation>
    </message>
    <message>
        <source>The day of birth is empty. Please choose a day from the list.</source>
        <translation>Der Tag der Geburt fehlt. Bitte wählen Sie einen Tag aus der Liste.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; does not exist in %2. Please choose a day that %2 has.</source>
        <extracomment>%2 is a month and its year, such as &quot;February 2001&quot;.</extracomment>
        <translation>Den Tag der Geburt „%1“ gibt es im %2 nicht. Bitte wählen Sie einen Tag, den es im %2 gibt.</translation>
    </message>
    <message>
        <source>The day of birth &quot;%1&quot; is not a day. Please choose a day from the list, 01 to 31.</source>
        <translation>Der Tag der Geburt „%1“ ist kein Tag. Bitte wählen Sie einen Tag aus der Liste, 01 bis 31.</translation>
    </message>
    <message>
        <source>The year of birth is empty. Please choose a year from the list or type four digits.</source>
        <translation>Das Geburtsjahr fehlt. Bitte wählen Sie ein Jahr aus der Liste oder geben Sie vier Ziffern ein.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is too long ago for the calendar, which starts at the year 100. Please choose a year from the list.</source>
        <translation>Das Geburtsjahr „%1“ liegt zu weit zurück für den Kalender, der mit dem Jahr 100 beginnt. Bitte wählen Sie ein Jahr aus der Liste.</translation>
    </message>
    <message>
        <source>With the year of birth &quot;%1&quot;, the deathday falls outside the years 100 to 9999 that the calendar holds. Please choose a year from the list.</source>
        <translation>Mit dem Geburtsjahr „%1“ fällt der Todestag außerhalb der Jahre 100 bis 9999, die der Kalender abdeckt. Bitte wählen Sie ein Jahr aus der Liste.</translation>
    </message>
    <message>
        <source>The year of birth &quot;%1&quot; is not a year. Please choose a year from the list or type four digits.</source>
        <translation>Das Geburtsjahr „%1“ ist kein Jahr. Bitte wählen Sie ein Jahr aus der Liste oder geben Sie vier Ziffern ein.</translation>
    </message>
    <message>
        <source>No sex is chosen. Please choose %1 or %2 from the list.</source>
        <extracomment>%1 and %2 are the entries of the list of sexes, &quot;Male&quot; and &quot;Female&quot;.</extracomment>
        <translation>Es ist kein Geschlecht ausgewählt. Bitte wählen Sie „%1“ oder „%2“ aus der Liste.</translation>
    </message>
    <message>
        <source>The number of drinks &quot;%1&quot; is too large to work out a deathday. Please type how many beers you drink a week, such as 5.</source>
        <translation>Die Anzahl der Getränke „%1“ ist zu groß, um einen Todestag zu berechnen. Bitte geben Sie ein, wie viele Biere Sie pro Woche trinken, z.&#xa0;B. 5.</translation>
    </message>
    <message>
        <source>How &amp;Sure Is This Day?</source>
        <translation>Wie s&amp;icher ist dieser Tag?</translation>
    </message>
    <message>
        <source>&amp;Open Answers...</source>
        <translation>&amp;Antworten öffnen...</translation>
    </message>
    <message>
        <source>Save &amp;Answers As...</source>
        <translation>Antworten &amp;speichern unter...</translation>
    </message>
    <message>
        <source>%1 answers (*.%2)</source>
        <extracomment>The file chooser&apos;s filter; %1 is the program&apos;s name.</extracomment>
        <translation>%1-Antworten (*.%2)</translation>
    </message>
    <message>
        <source>Save Your Answers</source>
        <extracomment>The title of the file chooser that saves the answers.</extracomment>
        <translation>Ihre Antworten speichern</translation>
    </message>
    <message>
        <source>My answers.morrowmark</source>
        <extracomment>The file name offered, in letters a file name can hold; keep the suffix.</extracomment>
        <translation>Meine Antworten.morrowmark</translation>
    </message>
    <message>
        <source>Open Your Answers</source>
        <extracomment>The title of the file chooser that opens a file of answers.</extracomment>
        <translation>Ihre Antworten öffnen</translation>
    </message>
</context>
<context>
    <name>frmHowSure</name>
    <message>
        <source>How Sure Is This Day?</source>
        <extracomment>Begins messages such as &quot;How Sure Is This Day? cannot be printed.&quot;</extracomment>
        <translation>Wie sicher ist dieser Tag?</translation>
    </message>
    <message>
        <source>Prints the picture and its words on the default printer (Ctrl+P)</source>
        <translation>Druckt das Bild und seinen Text auf dem Standarddrucker (Strg+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The spread of deaths in words</source>
        <translation>Die Verteilung der Todesfälle in Worten</translation>
    </message>
    <message>
        <source>Where the figures come from</source>
        <translation>Woher die Zahlen stammen</translation>
    </message>
    <message>
        <source>Save How Sure Is This Day?</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>„Wie sicher ist dieser Tag?“ speichern</translation>
    </message>
    <message>
        <source>How Sure Is This Day.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Wie sicher ist dieser Tag.pdf</translation>
    </message>
</context>
<context>
    <name>frmLifeInWeeks</name>
    <message>
        <source>Life in Weeks</source>
        <translation>Ihr Leben in Wochen</translation>
    </message>
    <message>
        <source>Prints the picture on the default printer (Ctrl+P)</source>
        <translation>Druckt das Bild auf dem Standarddrucker (Strg+P)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Your Life in Weeks</source>
        <extracomment>Begins messages such as &quot;Your Life in Weeks cannot be printed.&quot;</extracomment>
        <translation>Ihr Leben in Wochen</translation>
    </message>
    <message>
        <source>Save Your Life in Weeks</source>
        <extracomment>The title of the file chooser that saves the page as a PDF file.</extracomment>
        <translation>Ihr Leben in Wochen speichern</translation>
    </message>
    <message>
        <source>Life in Weeks.pdf</source>
        <extracomment>The file name offered, in letters a file name can hold.</extracomment>
        <translation>Leben in Wochen.pdf</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Your Personal Deathday!</source>
        <translation>Ihr ganz persönlicher Todestag!</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Ihr voraussichtlicher Todestag:</translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation>Ihr persönlicher Zeitstrahl:</translation>
    </message>
    <message>
        <source>Born</source>
        <extracomment>Under the timeline, over the birth date, in a small box.</extracomment>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Died</source>
        <extracomment>Under the timeline, over the deathday, in a small box.</extracomment>
        <translation>Gestorben</translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation>Sekunden, die Ihnen noch bleiben:</translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <extracomment>Shown in the seconds counter&apos;s box until its first tick, about a second after Calculate.</extracomment>
        <translation>Restzeit wird berechnet</translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation>Ihre bisherigen Herzschläge:</translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation>Ihre verbleibenden Herzschläge:</translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation>Ihre bisherigen Atemzüge:</translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation>Ihre verbleibenden Atemzüge:</translation>
    </message>
    <message>
        <source>Printed On %1</source>
        <extracomment>Under the printed page&apos;s photograph; %1 is the date of printing.</extracomment>
        <translation>Gedruckt am %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Press any key to continue</source>
        <translation>Drücken Sie eine beliebige Taste, um fortzufahren</translation>
    </message>
    <message>
        <source>Predict the day you will die!</source>
        <translation>Erfahren Sie, an welchem Tag Sie sterben!</translation>
    </message>
    <message>
        <source>By the Morrowmark developers</source>
        <translation>Von den Morrowmark-Entwicklern</translation>
    </message>
</context>
<context>
    <name>frmWhyThisDay</name>
    <message>
        <source>Why This Day?</source>
        <translation>Warum dieser Tag?</translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation>Ihr voraussichtlicher Todestag:</translation>
    </message>
    <message>
        <source>How the day was worked out:</source>
        <translation>So wurde der Tag berechnet:</translation>
    </message>
    <message>
        <source>What would give you more time:</source>
        <translation>Was Ihnen mehr Zeit bringen würde:</translation>
    </message>
    <message>
        <source>Never offered, as no one can change them from now on: the sex, the birth date, a past heart attack, illnesses in the family, having ever used drugs, having smoked.</source>
        <translation>Nie vorgeschlagen, weil das ab jetzt niemand mehr ändern kann: das Geschlecht, das Geburtsdatum, ein früherer Herzinfarkt, Krankheiten in der Familie, jemals genommene Drogen, früheres Rauchen.</translation>
    </message>
    <message>
        <source>These are Morrowmark&apos;s own rules, not medical advice.</source>
        <translation>Das sind Morrowmarks eigene Regeln, kein medizinischer Rat.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Your predicted deathday and its weekday</source>
        <translation>Ihr vorhergesagter Todestag mit Wochentag</translation>
    </message>
    <message>
        <source>The answers no change is offered for, and why</source>
        <translation>Die Antworten, für die keine Änderung vorgeschlagen wird, und warum</translation>
    </message>
    <message>
        <source>The life span your answers start from</source>
        <translation>Die Lebensdauer, von der Ihre Antworten ausgehen</translation>
    </message>
    <message>
        <source>How this answer moves your life span</source>
        <translation>Wie diese Antwort Ihre Lebensdauer verändert</translation>
    </message>
    <message>
        <source>Checked drugs that do not move your life span</source>
        <translation>Angekreuzte Drogen, die Ihre Lebensdauer nicht verändern</translation>
    </message>
    <message>
        <source>Rounded to whole days</source>
        <translation>Auf ganze Tage gerundet</translation>
    </message>
    <message>
        <source>The deathday moves by whole days only</source>
        <translation>Der Todestag verschiebt sich nur um ganze Tage</translation>
    </message>
    <message>
        <source>Added up</source>
        <extracomment>The amounts above, added up.</extracomment>
        <translation>Zusammengerechnet</translation>
    </message>
    <message>
        <source>Added to your birth date, years first, then months, then days</source>
        <translation>Zu Ihrem Geburtsdatum addiert, erst Jahre, dann Monate, dann Tage</translation>
    </message>
    <message>
        <source>Your life span</source>
        <translation>Ihre Lebensdauer</translation>
    </message>
    <message>
        <source>The years, months and days from your birth date to your deathday</source>
        <translation>Die Jahre, Monate und Tage von Ihrem Geburtsdatum bis zu Ihrem Todestag</translation>
    </message>
    <message>
        <source>Your deathday with only this answer changed</source>
        <translation>Ihr Todestag, wenn nur diese Antwort geändert wird</translation>
    </message>
    <message>
        <source>Left out: a better answer to %1 would put the deathday after %2, the calendar&apos;s last day.</source>
        <extracomment>%1 names questions, such as &quot;personality and pet&quot;; %2 is the calendar&apos;s last day.</extracomment>
        <translation>Nicht berücksichtigt: Eine bessere Antwort bei %1 würde den Todestag hinter den letzten Tag des Kalenders (%2) legen.</translation>
    </message>
    <message>
        <source>Changes the calendar cannot hold</source>
        <translation>Änderungen, die der Kalender nicht abbilden kann</translation>
    </message>
    <message>
        <source>Every answer you can change is already at its best.</source>
        <translation>Jede Antwort, die Sie ändern können, ist bereits die bestmögliche.</translation>
    </message>
    <message>
        <source>No change would give you more time</source>
        <translation>Keine Änderung würde Ihnen mehr Zeit verschaffen</translation>
    </message>
</context>
</TS>
