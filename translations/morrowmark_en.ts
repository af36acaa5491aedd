<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ExplanationWords</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 year</numerusform>
            <numerusform>%1 years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 month</numerusform>
            <numerusform>%1 months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s)</source>
        <translation>
            <numerusform>%1 beer</numerusform>
            <numerusform>%1 beers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night</source>
        <translation>
            <numerusform>%1 hour a night</numerusform>
            <numerusform>%1 hours a night</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beer(s) a week</source>
        <translation>
            <numerusform>%1 beer a week</numerusform>
            <numerusform>%1 beers a week</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (10 or more)</source>
        <translation>
            <numerusform>%1 hour a night (10 or more)</numerusform>
            <numerusform>%1 hours a night (10 or more)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (6 to 9)</source>
        <translation>
            <numerusform>%1 hour a night (6 to 9)</numerusform>
            <numerusform>%1 hours a night (6 to 9)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s) a night (5 or fewer)</source>
        <translation>
            <numerusform>%1 hour a night (5 or fewer)</numerusform>
            <numerusform>%1 hours a night (5 or fewer)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 day(s) later</source>
        <extracomment>%1 is the deathday with its weekday, %2 the number of days it moves. The two figures must not stand side by side: right to left, &quot;2076, 1,461&quot; reads as one number. Put the days in brackets or after a dash, or the days first: &quot;(%2 days later)&quot;.</extracomment>
        <translation>
            <numerusform>%1, %2 day later</numerusform>
            <numerusform>%1, %2 days later</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HowSureWords</name>
    <message numerus="yes">
        <source>%1 of them have died</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 of them has died</numerusform>
            <numerusform>%1 of them have died</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are alive</source>
        <extracomment>Part of &quot;By Morrowmark&apos;s day, ..., 22 of them have died and 78 are alive.&quot;</extracomment>
        <translation>
            <numerusform>%1 is alive</numerusform>
            <numerusform>%1 are alive</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LifeWeeksPicture</name>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 year</numerusform>
            <numerusform>%1 years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 month</numerusform>
            <numerusform>%1 months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 hour</numerusform>
            <numerusform>%1 hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmCalculator</name>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <extracomment>Hours of sleep a night, as the slider stands.</extracomment>
        <translation>
            <numerusform>%1 hour</numerusform>
            <numerusform>%1 hours</numerusform>
        </translation>
    </message>
</context>
</TS>
