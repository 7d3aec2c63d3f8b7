<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>Lumo::TfrmAbout</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Verze:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Textový editor pro každodenní práci.</source>
        <translation>A text editor for everyday work.</translation>
    </message>
    <message>
        <source>Autor: tým Orvane</source>
        <translation>Author: the Orvane team</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Domovská stránka:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Informace</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Lumo::TfrmNASTAV</name>
    <message>
        <source>černá</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>kaštanová</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>olivová</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>námořnická modř</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>šedozelená</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>stříbrná</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>žlutozelená</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>fuchsiová</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>akvamarínová</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>bílá</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zástupci</source>
        <translation>Desktop shortcuts</translation>
    </message>
    <message>
        <source>Přidat do složky &amp;ODESLAT</source>
        <translation>Add to the &amp;Send To Folder</translation>
    </message>
    <message>
        <source>Přidat na &amp;PLOCHU</source>
        <translation>Add to the &amp;Desktop</translation>
    </message>
    <message>
        <source>Obecné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>barva textu</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>barva pozadí</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Typ &amp;písma...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>ukázka textu</source>
        <translation>Sample text</translation>
    </message>
    <message>
        <source>Písmo/barvy</source>
        <translation>Font and colors</translation>
    </message>
    <message>
        <source>Klávesové zkratky</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Hotkey:</translation>
    </message>
    <message>
        <source>Před vybraný text:</source>
        <translation>Before the selected text:</translation>
    </message>
    <message>
        <source>Za vybraný text:</source>
        <translation>After the selected text:</translation>
    </message>
    <message>
        <source>Zkratky</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Testování shortcut</source>
        <translation>Testing shortcut</translation>
    </message>
    <message>
        <source>Error: link path extension must be .LNK</source>
        <translation>Error: link path extension must be .LNK</translation>
    </message>
    <message>
        <source>[Název]</source>
        <translation>[Name]</translation>
    </message>
    <message>
        <source>Klávesa %1 je obsazena příkazem %2</source>
        <translation>The key %1 is taken by the command %2</translation>
    </message>
</context>
<context>
    <name>LumoText</name>
    <message>
        <source>Bez názvu.</source>
        <translation>Untitled.</translation>
    </message>
</context>
<context>
    <name>TLumoFindDialog</name>
    <message>
        <source>Zaměnit</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&amp;Najít:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>Za&amp;měnit za:</source>
        <translation>Replace &amp;with:</translation>
    </message>
    <message>
        <source>&amp;Celá slova</source>
        <translation>Whole words &amp;only</translation>
    </message>
    <message>
        <source>&amp;Rozlišovat velikost písmen</source>
        <translation>&amp;Match case</translation>
    </message>
    <message>
        <source>Směr</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Dolů</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>&amp;Zaměnit</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Zaměnit &amp;vše</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nahor&amp;u</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>Na&amp;jít další</source>
        <translation>Find &amp;Next</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*</source>
        <translation>Text files (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Initialization failed</source>
        <translation>Initialization failed</translation>
    </message>
    <message>
        <source>Orvane Lumo</source>
        <translation>Orvane Lumo</translation>
    </message>
    <message>
        <source>Řádek, Sloupec, Pozice, Vkládat/Přepisovat, CapsLock, NumLock, Cesta k souboru</source>
        <translation>Line, Column, Position, Insert/Overwrite, CapsLock, NumLock, File path</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nový</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Otevřít...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Znovu otevřít</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Uložit &amp;jako...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zavřít vš&amp;e</source>
        <translation>Clos&amp;e All</translation>
    </message>
    <message>
        <source>&amp;Tisk...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Nastavení tis&amp;kárny...</source>
        <translation>P&amp;rinter Setup...</translation>
    </message>
    <message>
        <source>Úpr&amp;avy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Vyjmout</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>V&amp;ložit</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Najít...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>&amp;Hledat další</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Zaměn&amp;it...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>Přejít na...</source>
        <translation>Go To...</translation>
    </message>
    <message>
        <source>Vložit &amp;datum a čas</source>
        <translation>Insert &amp;Date and Time</translation>
    </message>
    <message>
        <source>Velikos&amp;t</source>
        <translation>Letter Ca&amp;se</translation>
    </message>
    <message>
        <source>&amp;Velká písmena</source>
        <translation>&amp;Upper Case</translation>
    </message>
    <message>
        <source>&amp;Malá písmena</source>
        <translation>&amp;Lower Case</translation>
    </message>
    <message>
        <source>&amp;Inverze</source>
        <translation>In&amp;vert Case</translation>
    </message>
    <message>
        <source>Vybr&amp;at vše</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Zalo&amp;mit řádky</source>
        <translation>&amp;Wrap Lines</translation>
    </message>
    <message>
        <source>&amp;Zobrazit</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Panel nástrojů</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Stavový řádek</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>SpeedP&amp;anel</source>
        <translation>SpeedP&amp;anel</translation>
    </message>
    <message>
        <source>Z&amp;kratky</source>
        <translation>&amp;Shortcuts</translation>
    </message>
    <message>
        <source>&amp;Nástroje</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Konverze...</source>
        <translation>Character Set &amp;Conversion...</translation>
    </message>
    <message>
        <source>&amp;Pravopis...</source>
        <translation>&amp;Spelling...</translation>
    </message>
    <message>
        <source>Konverze z T602</source>
        <translation>Conversion from T602</translation>
    </message>
    <message>
        <source>&amp;Jazyková verze</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>N&amp;astavit panel nástrojů...</source>
        <translation>Customize Tool&amp;bar...</translation>
    </message>
    <message>
        <source>&amp;Nastavení...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>O pro&amp;gramu...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Záložky dole</source>
        <translation>Tabs at the Bottom</translation>
    </message>
    <message>
        <source>Viceřádkový režim</source>
        <translation>Multi-line Mode</translation>
    </message>
    <message>
        <source>Najít...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Zaměnit...</source>
        <translation>Replace...</translation>
    </message>
    <message>
        <source>Další záložka</source>
        <translation>Next tab</translation>
    </message>
    <message>
        <source>Předchozí záložka</source>
        <translation>Previous tab</translation>
    </message>
    <message>
        <source>bezejmenný</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Error opening </source>
        <translation>Error opening </translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist</source>
        <translation>File &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <source>Orvane Lumo - </source>
        <translation>Orvane Lumo - </translation>
    </message>
    <message>
        <source>Text obsahuje znaky, které kódování windows-1250 nezná; uloží se jako &quot;?&quot;. Uložit?</source>
        <translation>The text contains characters that the windows-1250 encoding does not know; they will be saved as &quot;?&quot;. Save?</translation>
    </message>
    <message>
        <source>Soubor: </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> existuje. Přepsat?</source>
        <translation> already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Soubor </source>
        <translation>The file </translation>
    </message>
    <message>
        <source>, byl změněn. Uložit změny?</source>
        <translation> has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>I/O error 103</source>
        <translation>I/O error 103</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>OVR</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Přejít na</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Přejít na řádek [1 až </source>
        <translation>Go to line [1 to </translation>
    </message>
    <message>
        <source>Záložky nahoře</source>
        <translation>Tabs at the Top</translation>
    </message>
    <message>
        <source>Nový</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uložit jako</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Uložit vše</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zavřít vše</source>
        <translation>Close All</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Nastavení tiskárny</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Úpravy</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Vyjmout</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Najít</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Hledat další</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Zaměnit</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Vložit datum a čas</source>
        <translation>Insert Date and Time</translation>
    </message>
    <message>
        <source>Velká písmena</source>
        <translation>Upper Case</translation>
    </message>
    <message>
        <source>Malá písmena</source>
        <translation>Lower Case</translation>
    </message>
    <message>
        <source>Inverze</source>
        <translation>Invert Case</translation>
    </message>
    <message>
        <source>Vybrat vše</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Zalomit řádky</source>
        <translation>Wrap Lines</translation>
    </message>
    <message>
        <source>Panel nástrojů</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Stavový řádek</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>SpeedPanel</source>
        <translation>SpeedPanel</translation>
    </message>
    <message>
        <source>Konverze</source>
        <translation>Character Set Conversion</translation>
    </message>
    <message>
        <source>Nástroje</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Pravopis</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Načítání %1: %2 %</source>
        <translation>Loading %1: %2 %</translation>
    </message>
    <message>
        <source>Ulož&amp;it vše</source>
        <translation>Save A&amp;ll</translation>
    </message>
    <message>
        <source>Kone&amp;c</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Soubor %1 nelze vytvořit - %2</source>
        <translation>Cannot create the file %1 - %2</translation>
    </message>
</context>
</TS>
