<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
<context>
    <name>Broken</name>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <translation>Die Datei konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %L1</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Systeminformationen...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Dr&amp;ucken</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>eine Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Life in Weeks</source>
        <translation>Leben in &amp;Wochen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>smoke</comment>
        <translation>Gar nicht</translation>
    </message>
</context>
<context>
    <name>Whole</name>
    <message>
        <source>Show Your &amp;Life in Weeks</source>
        <translation>Ihr &amp;Leben in Wochen zeigen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>personality</comment>
        <translation>Gar nicht</translation>
    </message>
    <message>
        <source>Contact: %1</source>
        <translation>Kontakt: %1</translation>
    </message>
    <message>
        <source>&amp;Save &amp;&amp; Close</source>
        <translation>&amp;Speichern &amp;&amp; schließen</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped: %2</source>
        <translation>%2 Der Drucker „%1“ ist angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
</context>
</TS>
