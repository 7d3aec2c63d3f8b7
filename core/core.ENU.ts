<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>DesktopLinks</name>
    <message>
        <source>Složku %1 nelze vytvořit.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Error: link path extension must be .LNK</source>
        <translation>Error: link path extension must be .LNK</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>Projekt %1 již existuje.</source>
        <translation>The project %1 already exists.</translation>
    </message>
    <message>
        <source>Projekt se nepodařilo přejmenovat.</source>
        <translation>The project could not be renamed.</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
</context>
<context>
    <name>TEditCommands</name>
    <message>
        <source>Pole pro rychlé hledání</source>
        <translation>Quick search box</translation>
    </message>
    <message>
        <source>Text &quot;%1&quot; nenalezen.</source>
        <translation>Text &quot;%1&quot; not found.</translation>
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
        <source>Zalamování</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>Informace</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Zaměněné</source>
        <translation>Replaced</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bez názvu</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Soubor obsahuje </source>
        <translation>The file contains </translation>
    </message>
    <message>
        <source>znak</source>
        <translation>character</translation>
    </message>
    <message>
        <source>znaky</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>znaků</source>
        <translation>characters</translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source>řádek</source>
        <translation>line</translation>
    </message>
    <message>
        <source>řádky</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>řádků</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Označený text obsahuje </source>
        <translation>The selected text contains </translation>
    </message>
</context>
<context>
    <name>TEditorFind</name>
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
        <source>Zaměnit &amp;za:</source>
        <translation>Replace &amp;with:</translation>
    </message>
    <message>
        <source>&amp;Pouze celá slova</source>
        <translation>Whole words &amp;only</translation>
    </message>
    <message>
        <source>&amp;Rozlišovat malá/VELKÁ</source>
        <translation>&amp;Match case</translation>
    </message>
    <message>
        <source>Směr</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Na&amp;horu</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>&amp;Dolů</source>
        <translation>&amp;Down</translation>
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
        <source>Na&amp;jít další</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Za&amp;měnit</source>
        <translation>&amp;Replace</translation>
    </message>
</context>
<context>
    <name>TFilePanel</name>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Změněno</source>
        <translation>Modified</translation>
    </message>
</context>
<context>
    <name>THTMLViewer</name>
    <message>
        <source>Can&apos;t locate file: %1</source>
        <translation>Can&apos;t locate file: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nový...</source>
        <translation>&amp;New...</translation>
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
        <source>Znovu načíst</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Uložit j&amp;ako...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Uložit označ&amp;ené...</source>
        <translation>Save Selec&amp;tion...</translation>
    </message>
    <message>
        <source>U&amp;ložit vše</source>
        <translation>Save A&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Tisk...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Nastavení t&amp;iskárny...</source>
        <translation>P&amp;rinter Setup...</translation>
    </message>
    <message>
        <source>Zobrazit v HTML prohlížeči</source>
        <translation>View in HTML Browser</translation>
    </message>
    <message>
        <source>interním</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Čekací režim - tray ikona</source>
        <translation>Minimize to Tray</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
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
        <source>V&amp;rátit</source>
        <translation>&amp;Redo</translation>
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
        <source>vlozit</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>&amp;Najít...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>Hle&amp;dat další</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Zaměn&amp;it...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>Rozšířená záměna</source>
        <translation>Extended Replace</translation>
    </message>
    <message>
        <source>Př&amp;ejít na...</source>
        <translation>&amp;Go To...</translation>
    </message>
    <message>
        <source>Práce s &amp;bloky</source>
        <translation>&amp;Block Operations</translation>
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
        <source>Zrušit &amp;odsazení bloku</source>
        <translation>U&amp;nindent Block</translation>
    </message>
    <message>
        <source>Od&amp;sadit text/blok</source>
        <translation>&amp;Indent Text/Block</translation>
    </message>
    <message>
        <source>Odstranit řáde&amp;k</source>
        <translation>&amp;Delete Line</translation>
    </message>
    <message>
        <source>O&amp;pakovat řádek</source>
        <translation>&amp;Repeat Line</translation>
    </message>
    <message>
        <source>Vl&amp;ožit datum a čas</source>
        <translation>Insert &amp;Date and Time</translation>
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
        <source>Zvýraznit HTML značky</source>
        <translation>Highlight HTML tags</translation>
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
        <source>&amp;HTML panel</source>
        <translation>&amp;HTML Panel</translation>
    </message>
    <message>
        <source>Sp&amp;eciální znaky</source>
        <translation>Sp&amp;ecial Characters</translation>
    </message>
    <message>
        <source>&amp;Celá obrazovka</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>&amp;HTML</source>
        <translation>HT&amp;ML</translation>
    </message>
    <message>
        <source>&amp;Pomocníci</source>
        <translation>&amp;Wizards</translation>
    </message>
    <message>
        <source>Nová &amp;stránka</source>
        <translation>New &amp;Page</translation>
    </message>
    <message>
        <source>Nová &amp;tabulka</source>
        <translation>New &amp;Table</translation>
    </message>
    <message>
        <source>Nový s&amp;eznam</source>
        <translation>New &amp;List</translation>
    </message>
    <message>
        <source>Rollover</source>
        <translation>Rollover</translation>
    </message>
    <message>
        <source>O&amp;dstranit HTML značky</source>
        <translation>&amp;Remove HTML Tags</translation>
    </message>
    <message>
        <source>Převést na &amp;HTML</source>
        <translation>Convert to &amp;HTML</translation>
    </message>
    <message>
        <source>Převést te&amp;xt na tabulku</source>
        <translation>Convert Te&amp;xt to Table</translation>
    </message>
    <message>
        <source>Úprava HTML kódu</source>
        <translation>HTML Code Clean-up</translation>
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
        <source>&amp;FTP klient</source>
        <translation>&amp;FTP Client</translation>
    </message>
    <message>
        <source>Obsah &amp;schránky</source>
        <translation>Clip&amp;board Contents</translation>
    </message>
    <message>
        <source>St&amp;atistika</source>
        <translation>Stat&amp;istics</translation>
    </message>
    <message>
        <source>&amp;Jazykový verze</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Možnosti...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Upravit panel &amp;nástrojů...</source>
        <translation>Customize &amp;Toolbar...</translation>
    </message>
    <message>
        <source>Z&amp;kratky</source>
        <translation>&amp;Shortcuts</translation>
    </message>
    <message>
        <source>&amp;Uspořádat...</source>
        <translation>&amp;Organize...</translation>
    </message>
    <message>
        <source>Zál&amp;ožky</source>
        <translation>Ta&amp;bs</translation>
    </message>
    <message>
        <source>Další záložka SpeedPanelu</source>
        <translation>Next SpeedPanel Tab</translation>
    </message>
    <message>
        <source>Předchozí záložka SpeedPanelu</source>
        <translation>Previous SpeedPanel Tab</translation>
    </message>
    <message>
        <source>Další souborová záložka</source>
        <translation>Next Document Tab</translation>
    </message>
    <message>
        <source>Předchozí souborová záložka</source>
        <translation>Previous Document Tab</translation>
    </message>
    <message>
        <source>Další záložka HTML</source>
        <translation>Next HTML Tab</translation>
    </message>
    <message>
        <source>Předchozí záložka HTML</source>
        <translation>Previous HTML Tab</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Témata</source>
        <translation>&amp;Topics</translation>
    </message>
    <message>
        <source>&amp;HTML nápověda</source>
        <translation>&amp;HTML Help</translation>
    </message>
    <message>
        <source>&amp;Popis programu</source>
        <translation>Program &amp;Description</translation>
    </message>
    <message>
        <source>Co je &amp;nového</source>
        <translation>What&apos;s &amp;New</translation>
    </message>
    <message>
        <source>Orvane na &amp;Webu</source>
        <translation>Orvane on the &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Všeobecné informace</source>
        <translation>&amp;General Information</translation>
    </message>
    <message>
        <source>&amp;Uživatelé</source>
        <translation>&amp;Users</translation>
    </message>
    <message>
        <source>O pro&amp;gramu...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nový</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otevřít...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uložit jako...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Uložit vše</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Zavřít vše</source>
        <translation>Close All</translation>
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
        <source>Najít...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Zaměnit...</source>
        <translation>Replace...</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>enter</source>
        <translation>enter</translation>
    </message>
    <message>
        <source>vložit</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>O programu...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>interní</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Uložit jako</source>
        <translation>Save As</translation>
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
        <source>ExitButton</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Vrátit</source>
        <translation>Redo</translation>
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
        <source>Přejít na</source>
        <translation>Go to</translation>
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
        <source>Zrušit odsazení</source>
        <translation>Unindent</translation>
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
        <source>Rozšířené hledání</source>
        <translation>Extended Search</translation>
    </message>
    <message>
        <source>Panel nástrojů</source>
        <translation>Toolbar</translation>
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
        <source>Celá obrazovka</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Speciální znaky</source>
        <translation>Special Characters</translation>
    </message>
    <message>
        <source>Seznam HTML značek</source>
        <translation>List of HTML Tags</translation>
    </message>
    <message>
        <source>Odstranit HTML značky</source>
        <translation>Remove HTML Tags</translation>
    </message>
    <message>
        <source>Převést na HTML</source>
        <translation>Convert to HTML</translation>
    </message>
    <message>
        <source>Převést text na tabulku</source>
        <translation>Convert Text to Table</translation>
    </message>
    <message>
        <source>Konverze</source>
        <translation>Character Set Conversion</translation>
    </message>
    <message>
        <source>Pravopis</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Témata</source>
        <translation>Topics</translation>
    </message>
    <message>
        <source>Popis programu</source>
        <translation>Program Description</translation>
    </message>
    <message>
        <source>Co je nového</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Script pro dynamický obrázek</source>
        <translation>Script for a dynamic image</translation>
    </message>
    <message>
        <source>Dynamický obrázek</source>
        <translation>Dynamic image</translation>
    </message>
    <message>
        <source>Nová tabulka</source>
        <translation>New table</translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Nový seznam</source>
        <translation>New list</translation>
    </message>
    <message>
        <source>Složka %1 není přístupná: %2</source>
        <translation>The folder %1 is not accessible: %2</translation>
    </message>
    <message>
        <source>psát</source>
        <translation>typing</translation>
    </message>
    <message>
        <source>smazat</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation>drag and drop</translation>
    </message>
    <message>
        <source>vyjmout</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>Vypnout SpeedPanel</source>
        <translation>Hide SpeedPanel</translation>
    </message>
    <message>
        <source>Pozice záložek</source>
        <translation>Tab position</translation>
    </message>
    <message>
        <source>Víceřádkový režim</source>
        <translation>Multi-line Mode</translation>
    </message>
    <message>
        <source>Soubory</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Projekty</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Základní</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Fonty</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Tabulky</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Formuláře</source>
        <translation>Forms</translation>
    </message>
    <message>
        <source>Seznamy</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Rámy</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>ASP</source>
        <translation>ASP</translation>
    </message>
    <message>
        <source>DHTML</source>
        <translation>DHTML</translation>
    </message>
    <message>
        <source>Rychlé hledání:</source>
        <translation>Quick search:</translation>
    </message>
    <message>
        <source>Zalamování</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>Nový|Vytvoří nový dokument</source>
        <translation>New|Creates a new document</translation>
    </message>
    <message>
        <source>Otevřít|Otevře existující dokument</source>
        <translation>Open|Opens an existing document</translation>
    </message>
    <message>
        <source>Uložit|Uloží aktivní dokument</source>
        <translation>Save|Saves the active document</translation>
    </message>
    <message>
        <source>Zpět|Obnoví stav před minulou akcí</source>
        <translation>Undo|Restores the state before the last action</translation>
    </message>
    <message>
        <source>Tisk|Vytiskne aktivní dokument</source>
        <translation>Print|Prints the active document</translation>
    </message>
    <message>
        <source>Najít|Najde zadaný text</source>
        <translation>Find|Finds the given text</translation>
    </message>
    <message>
        <source>Zaměnit|Nahradí zadaný text jiným textem</source>
        <translation>Replace|Replaces the given text with another text</translation>
    </message>
    <message>
        <source>Velká písmena|Převede označený text na velká písmena</source>
        <translation>Upper case|Converts the selected text to upper case</translation>
    </message>
    <message>
        <source>Malá písmena|Převede označený text na malá písmena</source>
        <translation>Lower case|Converts the selected text to lower case</translation>
    </message>
    <message>
        <source>Zalomit řádky|Zapne/vypne zalamování řádků</source>
        <translation>Wrap lines|Turns word wrap on or off</translation>
    </message>
    <message>
        <source>SpeedPanel|Zapne/vypne SpeedPanel</source>
        <translation>SpeedPanel|Shows or hides the SpeedPanel</translation>
    </message>
    <message>
        <source>Možnosti|Změní nastavení různých kategorií</source>
        <translation>Options|Changes the settings of various categories</translation>
    </message>
    <message>
        <source>Zobrazit v HTML prohlížeči|Zobrazí aktuální dokument v interním HTML prohlížeči</source>
        <translation>View in HTML browser|Shows the current document in the internal HTML browser</translation>
    </message>
    <message>
        <source>Nápověda|Zobrazí témata nápovědy</source>
        <translation>Help|Shows the help topics</translation>
    </message>
    <message>
        <source>Seznam naposledy otevřených souborů</source>
        <translation>List of recently opened files</translation>
    </message>
    <message>
        <source>Uložit jako|Uloží aktivní dokument pod novým názvem</source>
        <translation>Save As|Saves the active document under a new name</translation>
    </message>
    <message>
        <source>Zavřít|Zavře aktivní dokument</source>
        <translation>Close|Closes the active document</translation>
    </message>
    <message>
        <source>Nastavení tiskárny|Zobrazí dialogové okno pro nastavení vlastností tisku</source>
        <translation>Printer setup|Shows the dialog box for the print settings</translation>
    </message>
    <message>
        <source>Konec|Ukončí Orvane s případným dotazem na uložení dokumentů</source>
        <translation>Exit|Ends Orvane, asking to save documents where needed</translation>
    </message>
    <message>
        <source>Vyjmout|Přesune označený text do schránky</source>
        <translation>Cut|Moves the selected text to the clipboard</translation>
    </message>
    <message>
        <source>Kopírovat|Zkopíruje označený text do schránky</source>
        <translation>Copy|Copies the selected text to the clipboard</translation>
    </message>
    <message>
        <source>Vložit|Vloží text ze schránky na pozici kurzoru</source>
        <translation>Paste|Inserts the clipboard text at the cursor</translation>
    </message>
    <message>
        <source>Hledat další|Zopakuje příkaz Hledat</source>
        <translation>Find next|Repeats the Find command</translation>
    </message>
    <message>
        <source>Přejít na|Přesune kurzor na zadaný řádek</source>
        <translation>Go to|Moves the cursor to the given line</translation>
    </message>
    <message>
        <source>Vložit datum a čas|Vloži aktuální datum a čas na pozici kurzoru</source>
        <translation>Insert date and time|Inserts the current date and time at the cursor</translation>
    </message>
    <message>
        <source>Inverze|V označeném textu prohodí velká a malá písmena</source>
        <translation>Invert case|Swaps upper and lower case in the selected text</translation>
    </message>
    <message>
        <source>Vybrat vše|Označí celý text</source>
        <translation>Select all|Selects the whole text</translation>
    </message>
    <message>
        <source>Panel nástrojů|Zapne/vypne panel nástrojů</source>
        <translation>Toolbar|Shows or hides the toolbar</translation>
    </message>
    <message>
        <source>Stavový řádek|Zapne/vypne stavový řádek</source>
        <translation>Status bar|Shows or hides the status bar</translation>
    </message>
    <message>
        <source>Celá obrazovka|Zapne/vypne celoobrazovkový režim</source>
        <translation>Full screen|Turns full-screen mode on or off</translation>
    </message>
    <message>
        <source>Konverze|Otevře dialogové okno pro konverzi souboru mezi kódovými stránkami</source>
        <translation>Character set conversion|Opens the dialog box for converting a file between character sets</translation>
    </message>
    <message>
        <source>Odtranit HTML tagy|Odstraní z aktivního dokumentu všechny HTML značky</source>
        <translation>Remove HTML tags|Removes all HTML tags from the active document</translation>
    </message>
    <message>
        <source>Převést na HTML|Převede aktivní dokument do formátu HTML</source>
        <translation>Convert to HTML|Converts the active document to HTML</translation>
    </message>
    <message>
        <source>Popis programu|Načte dokument s popisem programu</source>
        <translation>Program description|Opens the document that describes the program</translation>
    </message>
    <message>
        <source>Co je nového|Načte dokument s popisem změn v aktuální verzi</source>
        <translation>What&apos;s new|Opens the document that describes the changes in this version</translation>
    </message>
    <message>
        <source>O programu|Zobrazí informace o programu</source>
        <translation>About|Shows information about the program</translation>
    </message>
    <message>
        <source>Soubor %1 neexistuje.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Bez názvu</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Soubor %1 se nepodařilo otevřít.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist</source>
        <translation>File &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <source>Soubor %1 byl změněn. Načíst znovu?</source>
        <translation>The file %1 has been changed. Reload it?</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>&amp;Zpět </source>
        <translation>&amp;Undo </translation>
    </message>
    <message>
        <source>V&amp;rátit </source>
        <translation>&amp;Redo </translation>
    </message>
    <message>
        <source>Text obsahuje znaky, které kódování windows-1250 neumí uložit (počet: %1). Uložit je jako &quot;?&quot;?</source>
        <translation>The text contains characters that the windows-1250 encoding cannot store (count: %1). Save them as &quot;?&quot;?</translation>
    </message>
    <message>
        <source>Soubor: %1 existuje. Přepsat?</source>
        <translation>The file %1 already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Soubor: %1, byl změněn. Uložit?</source>
        <translation>The file %1 has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>HTML editor pro psaní stránek ručně</source>
        <translation>HTML editor for writing pages by hand</translation>
    </message>
    <message>
        <source>Nová stránka</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>Dne ^datum^ v ^čas^</source>
        <translation>On ^datum^ at ^čas^</translation>
    </message>
    <message>
        <source>Načítání %1: %2 %</source>
        <translation>Loading %1: %2 %</translation>
    </message>
    <message>
        <source>Zavřít &amp;vše</source>
        <translation>Clos&amp;e All</translation>
    </message>
    <message>
        <source>Úpravy</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>View</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Nástroje</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TPreviewArea</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vpřed</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>otevřít zdroj</source>
        <translation>View Source</translation>
    </message>
    <message>
        <source>HTML soubory (*.htm, *.html)</source>
        <translation>HTML files (*.htm, *.html)</translation>
    </message>
    <message>
        <source>Všechny soubory (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Nový projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Smazat projekt</source>
        <translation>Delete Project</translation>
    </message>
    <message>
        <source>Zapnout/vypnout seznam projektů</source>
        <translation>Show or hide the project list</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nový projekt...</source>
        <translation>New Project...</translation>
    </message>
    <message>
        <source>Přejmenovat projekt</source>
        <translation>Rename Project</translation>
    </message>
    <message>
        <source>Otevřít všechny dokumenty v projektu</source>
        <translation>Open All Documents of the Project</translation>
    </message>
    <message>
        <source>Přidat soubory do projektu...</source>
        <translation>Add Files to the Project...</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vložit jako odkaz</source>
        <translation>Insert as a Link</translation>
    </message>
    <message>
        <source>Přidat soubory</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>Projekt %1 již existuje.</source>
        <translation>The project %1 already exists.</translation>
    </message>
    <message>
        <source>Projekt se nepodařilo smazat.</source>
        <translation>The project could not be deleted.</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Failed to create key %1</translation>
    </message>
</context>
<context>
    <name>TSubmitForm</name>
    <message>
        <source>Výsledek formuláře</source>
        <translation>Form result</translation>
    </message>
    <message>
        <source>&amp;Storno</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Akce:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Metoda:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Výsledek:</source>
        <translation>Result:</translation>
    </message>
</context>
<context>
    <name>TTemplatePanels</name>
    <message>
        <source>Soubor </source>
        <translation>File </translation>
    </message>
    <message>
        <source> neexistuje.</source>
        <translation> does not exist.</translation>
    </message>
    <message>
        <source>Soubory šablon nelze načíst:
</source>
        <translation>The template files cannot be loaded:
</translation>
    </message>
</context>
<context>
    <name>TagTools</name>
    <message>
        <source>Tučný text</source>
        <translation>Bold Text</translation>
    </message>
    <message>
        <source>Kurzíva</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Podtržený text</source>
        <translation>Underlined Text</translation>
    </message>
    <message>
        <source>Odstavec</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Zalomení řádku</source>
        <translation>Line Break</translation>
    </message>
    <message>
        <source>Nedělitelná mezera</source>
        <translation>Non-breaking Space</translation>
    </message>
    <message>
        <source>Odkaz</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Vodorovná čára</source>
        <translation>Horizontal Rule</translation>
    </message>
    <message>
        <source>Centrovat</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Komentář</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Neformátovaný text</source>
        <translation>Preformatted Text</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subscript</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Superscript</translation>
    </message>
    <message>
        <source>Velký text</source>
        <translation>Big Text</translation>
    </message>
    <message>
        <source>Malý text</source>
        <translation>Small Text</translation>
    </message>
    <message>
        <source>Header 1</source>
        <translation>Heading 1</translation>
    </message>
    <message>
        <source>Header 2</source>
        <translation>Heading 2</translation>
    </message>
    <message>
        <source>Header 3</source>
        <translation>Heading 3</translation>
    </message>
    <message>
        <source>Header 4</source>
        <translation>Heading 4</translation>
    </message>
    <message>
        <source>Header 5</source>
        <translation>Heading 5</translation>
    </message>
    <message>
        <source>Header 6</source>
        <translation>Heading 6</translation>
    </message>
    <message>
        <source>Tabulka</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Řádek tabulky</source>
        <translation>Table Row</translation>
    </message>
    <message>
        <source>Buňka tabulky</source>
        <translation>Table Cell</translation>
    </message>
    <message>
        <source>Nadpis tabulky</source>
        <translation>Table Heading</translation>
    </message>
    <message>
        <source>Formulář</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tlačítko SUBMIT</source>
        <translation>SUBMIT Button</translation>
    </message>
    <message>
        <source>Tlačítko RESET</source>
        <translation>RESET Button</translation>
    </message>
    <message>
        <source>Vstupní pole pro text</source>
        <translation>Text Input Field</translation>
    </message>
    <message>
        <source>Vstupni pole pro heslo</source>
        <translation>Password Input Field</translation>
    </message>
    <message>
        <source>Vstupní pole pro heslo</source>
        <translation>Password Input Field</translation>
    </message>
    <message>
        <source>Textová oblast</source>
        <translation>Text Area</translation>
    </message>
    <message>
        <source>Volba z několika možností</source>
        <translation>Selection List</translation>
    </message>
    <message>
        <source>Zaškrtávací políčko</source>
        <translation>Check Box</translation>
    </message>
    <message>
        <source>Nečíslovaný seznam</source>
        <translation>Bulleted List</translation>
    </message>
    <message>
        <source>Číslovaný seznam</source>
        <translation>Numbered List</translation>
    </message>
    <message>
        <source>Položka seznamu</source>
        <translation>List Item</translation>
    </message>
    <message>
        <source>Seznam definic</source>
        <translation>Definition List</translation>
    </message>
    <message>
        <source>Název definice</source>
        <translation>Definition Term</translation>
    </message>
    <message>
        <source>Text definice</source>
        <translation>Definition Text</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Sestava rámů</source>
        <translation>Frameset</translation>
    </message>
    <message>
        <source>Sestava rámu</source>
        <translation>Frameset</translation>
    </message>
    <message>
        <source>Rám</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Bez rámů</source>
        <translation>No Frames</translation>
    </message>
    <message>
        <source>&lt;%  %&gt;</source>
        <translation>&lt;%  %&gt;</translation>
    </message>
    <message>
        <source>&lt;%=  %&gt;</source>
        <translation>&lt;%=  %&gt;</translation>
    </message>
    <message>
        <source>&lt;% If  %&gt;</source>
        <translation>&lt;% If  %&gt;</translation>
    </message>
    <message>
        <source>&lt;% Else  %&gt;</source>
        <translation>&lt;% Else  %&gt;</translation>
    </message>
    <message>
        <source>&lt;% End If %&gt;</source>
        <translation>&lt;% End If %&gt;</translation>
    </message>
    <message>
        <source>&amp;Základní</source>
        <translation>&amp;Basic</translation>
    </message>
    <message>
        <source>&amp;Fonty</source>
        <translation>&amp;Fonts</translation>
    </message>
    <message>
        <source>&amp;Tabulky</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>F&amp;ormuláře</source>
        <translation>F&amp;orms</translation>
    </message>
    <message>
        <source>S&amp;eznamy</source>
        <translation>&amp;Lists</translation>
    </message>
    <message>
        <source>&amp;Rámy</source>
        <translation>Fra&amp;mes</translation>
    </message>
    <message>
        <source>&amp;ASP</source>
        <translation>&amp;ASP</translation>
    </message>
    <message>
        <source>&amp;Seznam HTML značek</source>
        <translation>List of HTML Ta&amp;gs</translation>
    </message>
    <message>
        <source>Upravit HTML značku...</source>
        <translation>Edit HTML Tag...</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Orvane STANDARD</source>
        <translation>Orvane STANDARD</translation>
    </message>
    <message>
        <source>HTML editor pro Windows95/NT</source>
        <translation>HTML editor for Windows95/NT</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>HTML editor</source>
        <translation>HTML editor</translation>
    </message>
    <message>
        <source>Autor: Orvane</source>
        <translation>Author: Orvane</translation>
    </message>
    <message>
        <source>Praha</source>
        <translation>Prague</translation>
    </message>
    <message>
        <source>1999</source>
        <translation>1999</translation>
    </message>
    <message>
        <source>Všem, kdo píší stránky ručně.</source>
        <translation>To everybody who writes pages by hand.</translation>
    </message>
    <message>
        <source>Stránky programu:</source>
        <translation>Program website:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmClipBoard</name>
    <message>
        <source>Obsah schránky</source>
        <translation>Clipboard contents</translation>
    </message>
</context>
<context>
    <name>TfrmNEWPROJ</name>
    <message>
        <source>Nový projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Název projektu:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>Cesta:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>&amp;Vytvořit</source>
        <translation>C&amp;reate</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmNahradAll</name>
    <message>
        <source>Nahradit</source>
        <translation>Replace in all documents</translation>
    </message>
    <message>
        <source>&amp;Hledaný text</source>
        <translation>&amp;Find what:</translation>
    </message>
    <message>
        <source>Text k &amp;nahrazení:</source>
        <translation>&amp;Replace with:</translation>
    </message>
    <message>
        <source>&amp;Rozlišovat malá/VELKÁ</source>
        <translation>&amp;Match case</translation>
    </message>
    <message>
        <source>Kde hledat</source>
        <translation>Where to search</translation>
    </message>
    <message>
        <source>aktuální &amp;dokument</source>
        <translation>Current &amp;document</translation>
    </message>
    <message>
        <source>&amp;všechny otevřené dokumenty</source>
        <translation>&amp;All open documents</translation>
    </message>
    <message>
        <source>Z&amp;aměnit vše</source>
        <translation>Replace A&amp;ll</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmNastaveni</name>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Obecné</source>
        <translation>General</translation>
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
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Dialogy</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>Masky</source>
        <translation>File filters</translation>
    </message>
    <message>
        <source>Vzhled</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Písma/barvy</source>
        <translation>Fonts and colors</translation>
    </message>
    <message>
        <source>Záložky</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>SpeedPanel</source>
        <translation>SpeedPanel</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Šablona</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Barevná syntaxe</source>
        <translation>Syntax colors</translation>
    </message>
    <message>
        <source>Aliasy</source>
        <translation>Aliases</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Prohlížeče</source>
        <translation>Browsers</translation>
    </message>
    <message>
        <source>Asociace</source>
        <translation>Associations</translation>
    </message>
    <message>
        <source>Přid&amp;at</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Asociované přípony souborů</source>
        <translation>Associated file extensions</translation>
    </message>
    <message>
        <source>&amp;Složka při spuštění Orvaneu:</source>
        <translation>&amp;Folder at startup:</translation>
    </message>
    <message>
        <source>Dialog Otevřít</source>
        <translation>Open dialog</translation>
    </message>
    <message>
        <source>n&amp;ahoře</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>d&amp;ole</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>ví&amp;ceřádkový režim</source>
        <translation>&amp;Multi-line mode</translation>
    </message>
    <message>
        <source>Umístění záložek</source>
        <translation>Tab position</translation>
    </message>
    <message>
        <source>používat &amp;firewall</source>
        <translation>Use a &amp;firewall</translation>
    </message>
    <message>
        <source>&amp;Adresa:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Konto:</source>
        <translation>A&amp;ccount:</translation>
    </message>
    <message>
        <source>&amp;E-mail:</source>
        <translation>&amp;E-mail:</translation>
    </message>
    <message>
        <source>Firewall</source>
        <translation>Firewall</translation>
    </message>
    <message>
        <source>Anonymní přihlášení</source>
        <translation>Anonymous login</translation>
    </message>
    <message>
        <source>vkládat HTML značky &amp;VELKÝMI písmeny</source>
        <translation>Insert HTML tags in &amp;UPPER CASE</translation>
    </message>
    <message>
        <source>barvy vkládat he&amp;xadecimálně</source>
        <translation>Insert colors as he&amp;xadecimal</translation>
    </message>
    <message>
        <source>odstavce &amp;ukončovat &lt;/P&gt;</source>
        <translation>&amp;Close paragraphs with &lt;/P&gt;</translation>
    </message>
    <message>
        <source>automaticky ukládat před ná&amp;hledem</source>
        <translation>&amp;Save automatically before the preview</translation>
    </message>
    <message>
        <source>Zarovnání textu</source>
        <translation>Text alignment</translation>
    </message>
    <message>
        <source>&lt;&amp;P ALIGN=&quot;&quot;&gt;</source>
        <translation>&lt;&amp;P ALIGN=&quot;&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;DIV ALIGN=&quot;&quot;&gt;</source>
        <translation>&lt;&amp;DIV ALIGN=&quot;&quot;&gt;</translation>
    </message>
    <message>
        <source>pro &amp;centrování použít &lt;CENTER&gt;..&lt;/CENTER&gt;</source>
        <translation>Use &lt;CENTER&gt;..&lt;/CENTER&gt; for ce&amp;ntering</translation>
    </message>
    <message>
        <source>typ lomítka v &amp;relativních odkazech</source>
        <translation>Slash in &amp;relative links</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Nový filtr</source>
        <translation>New filter</translation>
    </message>
    <message>
        <source>&amp;Název filtru:</source>
        <translation>Filter &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Filtr:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Masky pro dialog Otevřít/Uložit</source>
        <translation>File filters of the &amp;Open/Save dialog</translation>
    </message>
    <message>
        <source>Dne ^datum^ v ^čas^</source>
        <translation>On ^datum^ at ^čas^</translation>
    </message>
    <message>
        <source>Lze použít substituce ^datum^ a ^čas^</source>
        <translation>Use ^datum^ for the date and ^čas^ for the time</translation>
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
        <source>&amp;Formát pro VLOŽIT DATUM:</source>
        <translation>&amp;Format for Insert date and time:</translation>
    </message>
    <message>
        <source>za&amp;lomit řádky</source>
        <translation>&amp;Wrap lines</translation>
    </message>
    <message>
        <source>automatické o&amp;dsazování</source>
        <translation>Automatic &amp;indenting</translation>
    </message>
    <message>
        <source>&amp;nový soubor podle HTML šablony</source>
        <translation>&amp;New file from the HTML template</translation>
    </message>
    <message>
        <source>Vkládat klávesou TAB</source>
        <translation>The TAB key inserts</translation>
    </message>
    <message>
        <source>&amp;tabelátor (#9)</source>
        <translation>A &amp;tab (#9)</translation>
    </message>
    <message>
        <source>&amp;mezery</source>
        <translation>S&amp;paces</translation>
    </message>
    <message>
        <source>&amp;aktivace čekacího režimu:</source>
        <translation>Hotkey to minimize to tr&amp;ay:</translation>
    </message>
    <message>
        <source>Při startu</source>
        <translation>At startup</translation>
    </message>
    <message>
        <source>Testování shortcut</source>
        <translation>Testing shortcut</translation>
    </message>
    <message>
        <source>&amp;Typ písma...</source>
        <translation>&amp;Font...</translation>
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
        <source>&amp;Standardní barvy a písmo</source>
        <translation>&amp;Default Colors and Font</translation>
    </message>
    <message>
        <source>Písmo a barva</source>
        <translation>Font and color</translation>
    </message>
    <message>
        <source>Programy (*)</source>
        <translation>Programs (*)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&amp;Název:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Cesta:</source>
        <translation>&amp;Path:</translation>
    </message>
    <message>
        <source>Seznam externích WWW prohlížečů</source>
        <translation>List of external web browsers</translation>
    </message>
    <message>
        <source>Nový prohlížeč</source>
        <translation>New browser</translation>
    </message>
    <message>
        <source>Zá&amp;hlaví:</source>
        <translation>&amp;Header:</translation>
    </message>
    <message>
        <source>Zá&amp;patí:</source>
        <translation>&amp;Footer:</translation>
    </message>
    <message>
        <source>Šablona pro nový HTML soubor</source>
        <translation>Template for a new HTML file</translation>
    </message>
    <message>
        <source>&amp;dole</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>&amp;nahoře</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>Soubory</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Html</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Oblíbené</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Spustit</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>&amp;víceřádkový režim</source>
        <translation>&amp;Multi-line mode</translation>
    </message>
    <message>
        <source>Umístění záložek pro SpeedPanel</source>
        <translation>SpeedPanel tab position</translation>
    </message>
    <message>
        <source>Barva HTML značek</source>
        <translation>HTML tag color</translation>
    </message>
    <message>
        <source>SOUBOR.HTM</source>
        <translation>FILE.HTM</translation>
    </message>
</context>
<context>
    <name>TfrmTisk</name>
    <message>
        <source>Rozsah tisku</source>
        <translation>Print range</translation>
    </message>
    <message>
        <source>vše</source>
        <translation>All</translation>
    </message>
    <message>
        <source>stránky</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>od:</source>
        <translation>from:</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>výběr</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>tisk do souboru</source>
        <translation>Print to file</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Záhlaví a zápatí</source>
        <translation>Header and footer</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>None</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>název souboru</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>datum + název souboru</source>
        <translation>Date + file name</translation>
    </message>
    <message>
        <source>název souboru + datum</source>
        <translation>File name + date</translation>
    </message>
    <message>
        <source>vlastní text</source>
        <translation>Custom text</translation>
    </message>
    <message>
        <source>číslo stránky</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>Záhlaví:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Zápatí:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Název souboru:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Tisk</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Storno</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Nastavení...</source>
        <translation>P&amp;rinter Setup...</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Tisk </source>
        <translation>Print </translation>
    </message>
    <message>
        <source>Tisk [</source>
        <translation>Print [</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>I/O error</translation>
    </message>
</context>
</TS>
