<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>Dialog</name>
    <message>
        <source>Dialog Caption</source>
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
        <source>morrowmark.example.com</source>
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
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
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
        <source>morrowmark.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morrowmark Software</source>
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
