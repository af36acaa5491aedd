<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
<context>
    <name>LanguageTest</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished">Ja</translation>
    </message>
</context>
</TS>
