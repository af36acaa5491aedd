<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en_US">
<context>
    <name>Credits</name>
    <message>
        <source>Written 2026 by the Morrowmark developers for Morrowmark Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and icon made from Twemoji graphics, © Twitter/X and other contributors, licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). The headstone photograph is our own render.</source>
        <extracomment>The licence asks for this credit; keep the names, the licence and its address as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Dialog Caption</source>
        <extracomment>The Help window&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morrowmark Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer must me set to the correct date and time for this program to work properly. This program is incompatible with some international versions of operating systems because the system calendar is formatted differently. The future version will be backwords compatible with both calendar systems. Please check for updates. If you find any bugs please contact us at %1 . If you have any suggestions that could improve any upcomming versions please email them to %2 . </source>
        <extracomment>%1 is the address for bugs, %2 the one for ideas. The English text keeps the slips of the original program (&quot;must me&quot;, &quot;backwords&quot;, &quot;upcomming&quot;); a translation need not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads for a figure: %1 its caption, %2 the figure, as in &quot;Heart beats you have had: 53,244,001&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The file &quot;%1&quot; could not take another page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was given to save the page in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing service (CUPS) is not running or cannot be reached at &quot;%1&quot;: %2</source>
        <extracomment>%1 is the print server&apos;s name, %2 CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUPS gives no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; aborted the job: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job on the printer &quot;%1&quot; was cancelled: %2</source>
        <extracomment>%2 is the printer&apos;s last message, a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing service (CUPS) cannot be used here: %1</source>
        <extracomment>%1 is the reason the CUPS library could not be opened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer has printers but no default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own, such as &quot;Paused.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page for the printer &quot;%1&quot; could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the job: %2</source>
        <extracomment>%2 is CUPS&apos; reason, a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default printer could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be opened for printing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, such as 2.0.5.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left. Nothing else.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Opens the system&apos;s own program that shows the computer&apos;s details.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information for this program is based on the average person. Make sure your computer&apos;s clock is set to the correct date!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCalculator</name>
    <message>
        <source>Morrowmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morrowmark 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many times a week do you exercise?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you had a heart attack before?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your diet consists of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruits and Vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beef / Pork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poultry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junk Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Vitamins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress / Drugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much stress do you have?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you drink:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of beers you drink a week: (ex. 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of beers you drink a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is your exposure to cigarette smoke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you ever used drugs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which drugs have you used heavily?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marijuana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecstasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is your personality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pessimistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On average, how many hours of sleep do you get a night?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0   1  2   3   4   5   6  7   8   9 10 11 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you own a pet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do any of the following run in your family?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diabetes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Disease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deathday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Deathday Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Died</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years lived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Why This Day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Life in Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>morrowmark.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLifeInWeeks</name>
    <message>
        <source>Life in Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the picture on the default printer (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Your Personal Deathday!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Deathday Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your personal timeline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Died</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds you have left to live:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Second Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart beats you have had:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart beats you have left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaths of air you have had:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaths of air you have left:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Press any key to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predict the day you will die!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By the Morrowmark developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmWhyThisDay</name>
    <message>
        <source>Why This Day?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your estimated day of death:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Deathday Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the day was worked out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would give you more time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never offered, as no one can change them from now on: the sex, the birth date, a past heart attack, illnesses in the family, having ever used drugs, having smoked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are Morrowmark&apos;s own rules, not medical advice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
