<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>MsgBox</name>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informace</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>Původní obsah souboru zůstal v %1.</source>
        <translation>The original content of the file was kept in %1.</translation>
    </message>
    <message>
        <source>soubor je příliš velký</source>
        <translation>file is too large</translation>
    </message>
    <message>
        <source>na disku není místo</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>vyčerpána kvóta disku</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>přístup odepřen</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>je to složka</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>chyba vstupu/výstupu</source>
        <translation>input/output error</translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <source>Není to obyčejný soubor.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Soubor je příliš velký (%1 MB, nejvýše %2 MB).</source>
        <translation>The file is too large (%1 MB, at most %2 MB).</translation>
    </message>
    <message>
        <source>Soubor nelze přečíst: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>%1

%2
Program pokračuje bez něj a soubor ponechá, jak je.</source>
        <translation>%1

%2
The program goes on without it and leaves the file as it is.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Neznámá chyba</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>THTMLViewer</name>
    <message>
        <source>Can&apos;t locate file: %1</source>
        <translation>Can&apos;t locate file: %1</translation>
    </message>
    <message>
        <source>Náhled nelze zobrazit: %1</source>
        <translation>The preview cannot be shown: %1</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Registr %1 nelze načíst: není to obyčejný soubor nebo je větší než 64 MB. Program pracuje bez nastavení v něm uložených a soubor nezmění.</source>
        <translation>The registry file %1 cannot be read: it is not a regular file or it is larger than 64 MB. The program works without the settings stored in it and leaves the file unchanged.</translation>
    </message>
</context>
<context>
    <name>TSpeedBarSetupDialog</name>
    <message>
        <source>Přizpůsobit panel nástrojů</source>
        <translation>Customize toolbar</translation>
    </message>
    <message>
        <source>Zaškrtnutá tlačítka se zobrazí na panelu nástrojů:</source>
        <translation>The checked buttons are shown on the toolbar:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WinHelp</name>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;Soubor nápovědy %1 nebyl nalezen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help file %1 was not found.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
