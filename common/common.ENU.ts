<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>ProgramPrinter</name>
    <message>
        <source>Soubor %1 již existuje. Chcete jej přepsat?</source>
        <translation>The file %1 already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Tisk byl uložen do souboru %1.</source>
        <translation>The print was saved to the file %1.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>HTM soubory (*.htm)|*.htm|ASP soubory (*.asp)|*.asp|Šablony pro SpeedPanel (*.spd)|*.spd|TAG soubory (*.tag)|*.tag|Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*</source>
        <translation>HTM files (*.htm)|*.htm|ASP files (*.asp)|*.asp|SpeedPanel templates (*.spd)|*.spd|TAG files (*.tag)|*.tag|Text files (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Funkce zatím není implementována.</source>
        <translation>This function is not implemented yet.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
</context>
<context>
    <name>TZqFileDialog</name>
    <message>
        <source>%1
Tento soubor neexistuje.
Chcete jej vytvořit?</source>
        <translation>%1
This file does not exist.
Do you want to create it?</translation>
    </message>
    <message>
        <source>Soubor: %1 existuje. Přepsat?</source>
        <translation>The file %1 already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>%1 bajt</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bajty</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 bajtů</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>TfrmKonverze</name>
    <message>
        <source>Konverze</source>
        <translation>Character Set Conversion</translation>
    </message>
    <message>
        <source>Windows 1250</source>
        <translation>Windows 1250</translation>
    </message>
    <message>
        <source>Kamenický</source>
        <translation>Kamenický</translation>
    </message>
    <message>
        <source>Latin 2</source>
        <translation>Latin 2</translation>
    </message>
    <message>
        <source>ISO 8859-2</source>
        <translation>ISO 8859-2</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Do:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>&amp;Konvertovat</source>
        <translation>&amp;Convert</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>Transl</name>
    <message>
        <source>Restart this program</source>
        <translation>Restart this program</translation>
    </message>
    <message>
        <source>[default]</source>
        <translation>[default]</translation>
    </message>
</context>
</TS>
