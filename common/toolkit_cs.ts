<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Czech for the toolkit texts that the system's Czech catalogue (qtbase_cs) keeps only under
     older names: the type column of the file dialogs asks for them under these. -->
<TS version="2.1" language="cs_CZ">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
</context>
</TS>
