<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>AliasFile</name>
    <message>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor %1 se nepodařilo uložit.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Soubor %1 se mezitím změnil: alias %2 v něm již není.</source>
        <translation>The file %1 has changed meanwhile: it no longer holds the alias %2.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
</context>
<context>
    <name>SpeedPanel</name>
    <message>
        <source>Chybná hlavička (očekává se text=číslo|číslo).</source>
        <translation>Invalid header (text=number|number expected).</translation>
    </message>
</context>
<context>
    <name>TAliasForm</name>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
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
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Popis:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>TAliasPage</name>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Šablony:</source>
        <translation>Templates:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Přid&amp;at</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Upravit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>S&amp;mazat</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Opravdu smazat?</source>
        <translation>Delete this alias?</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>TAliases</name>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>THtmlTools</name>
    <message>
        <source>Soubor %1 se nepodařilo uložit.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
</context>
<context>
    <name>TRolloverCommands</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
</context>
<context>
    <name>TTagCommands</name>
    <message>
        <source>Editor HTML značek - </source>
        <translation>HTML tag editor - </translation>
    </message>
</context>
<context>
    <name>TTagDialogBuilder</name>
    <message>
        <source>Prohlížet</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>GIF a JPG soubory (*.gif *.jpg *.GIF *.JPG *.Gif *.Jpg)</source>
        <translation>GIF and JPG files (*.gif *.jpg *.GIF *.JPG *.Gif *.Jpg)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>TagDefinition</name>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>&apos;%1&apos; is not a valid component name</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>A component named %1 already exists</translation>
    </message>
</context>
<context>
    <name>TfrmBODY</name>
    <message>
        <source>Pomocník - nová stránka</source>
        <translation>New page wizard</translation>
    </message>
    <message>
        <source>Hlavička</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Titul:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>DocType:</source>
        <translation>DocType:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>sec. na URL</source>
        <translation>seconds, then go to URL</translation>
    </message>
    <message>
        <source>Refresh:</source>
        <translation>Refresh:</translation>
    </message>
    <message>
        <source>Tělo</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Font face:</source>
        <translation>Font face:</translation>
    </message>
    <message>
        <source>GIF a JPG soubory (*.gif *.jpg)</source>
        <translation>GIF and JPG files (*.gif *.jpg)</translation>
    </message>
    <message>
        <source>Obrázek pozadí:</source>
        <translation>Background image:</translation>
    </message>
    <message>
        <source>Fixované pozadí</source>
        <translation>Fixed background</translation>
    </message>
    <message>
        <source>Barva pozadí:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Barva textu:</source>
        <translation>Text color:</translation>
    </message>
    <message>
        <source>Barva odkazů:</source>
        <translation>Link color:</translation>
    </message>
    <message>
        <source>Navštívené odkazy:</source>
        <translation>Visited links:</translation>
    </message>
    <message>
        <source>Stisknuté odkazy:</source>
        <translation>Active links:</translation>
    </message>
    <message>
        <source>Horní okraj:</source>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>Levý okraj:</source>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>Barva textu</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Barva odkazů</source>
        <translation>Link color</translation>
    </message>
    <message>
        <source>Navštívené odkazy</source>
        <translation>Visited links</translation>
    </message>
    <message>
        <source>Stisknuté odkazy</source>
        <translation>Active links</translation>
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
        <source>další</source>
        <translation>next</translation>
    </message>
    <message>
        <source>předchozí</source>
        <translation>previous</translation>
    </message>
</context>
<context>
    <name>TfrmCompr</name>
    <message>
        <source>Úprava HTML kódu</source>
        <translation>HTML Code Clean-up</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>odstranit všechny konce řádků (0D, 0A)</source>
        <translation>Remove all line ends (0D, 0A)</translation>
    </message>
    <message>
        <source>odstranit přebytečné konce řádků (0D, 0A)</source>
        <translation>Remove superfluous line ends (0D, 0A)</translation>
    </message>
    <message>
        <source>odstranit přebytečné mezery</source>
        <translation>Remove superfluous spaces</translation>
    </message>
    <message>
        <source>odstranit přebytečné obrázené značky</source>
        <translation>Remove superfluous quotation marks</translation>
    </message>
    <message>
        <source>nahradit jednoduché značky (&lt;b&gt; místo &lt;strong&gt;, &lt;i&gt; místo &lt;em&gt;)</source>
        <translation>Use simple tags (&lt;b&gt; for &lt;strong&gt;, &lt;i&gt; for &lt;em&gt;)</translation>
    </message>
    <message>
        <source>nahradit &lt;p align=center značkou &lt;center&gt;</source>
        <translation>Replace &lt;p align=center with the &lt;center&gt; tag</translation>
    </message>
    <message>
        <source>odstranit značky z Front Page (&lt;!-- webbot span...&gt;)</source>
        <translation>Remove Front Page tags (&lt;!-- webbot span...&gt;)</translation>
    </message>
    <message>
        <source>doplnit jednopísmenná slova pevnou mezerou</source>
        <translation>Join one-letter words with a non-breaking space</translation>
    </message>
    <message>
        <source>Seznam slov:</source>
        <translation>Word list:</translation>
    </message>
    <message>
        <source>přepsat stávající soubor</source>
        <translation>Overwrite the existing file</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmROLL</name>
    <message>
        <source>Rollover obrázek</source>
        <translation>Rollover image</translation>
    </message>
    <message>
        <source>Prohlížet</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Obrázky (*.gif *.jpg *.jpeg *.png *.GIF *.JPG *.JPEG *.PNG)</source>
        <translation>Images (*.gif *.jpg *.jpeg *.png *.GIF *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Obrázek:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>Rollover obrázek:</source>
        <translation>Rollover image:</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Odkaz:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Nahrát v OnLoad BODY</source>
        <translation>Preload in the BODY OnLoad</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmSELECT</name>
    <message>
        <source>Editor značek - SELECT</source>
        <translation>HTML tag editor - SELECT</translation>
    </message>
    <message>
        <source>Název pole:</source>
        <translation>Field name:</translation>
    </message>
    <message>
        <source>Počet zobr. položek:</source>
        <translation>Visible items:</translation>
    </message>
    <message>
        <source>Vícenásobný výběr</source>
        <translation>Multiple selection</translation>
    </message>
    <message>
        <source>Počet generovaných OPTION:</source>
        <translation>Number of OPTIONs to generate:</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>TfrmSEZNAMTAGU</name>
    <message>
        <source>Seznam HTML značek</source>
        <translation>List of HTML Tags</translation>
    </message>
    <message>
        <source>&amp;Vložit</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Přid&amp;at</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Upravit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>O&amp;dstranit</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Načíst</source>
        <translation>&amp;Load</translation>
    </message>
</context>
<context>
    <name>TfrmSeznam</name>
    <message>
        <source>Pomocník - nový seznam</source>
        <translation>New list wizard</translation>
    </message>
    <message>
        <source>Řá&amp;dky:</source>
        <translation>&amp;Items:</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>čí&amp;slovaný</source>
        <translation>&amp;Numbered</translation>
    </message>
    <message>
        <source>&amp;nečíslovaný</source>
        <translation>&amp;Bulleted</translation>
    </message>
    <message>
        <source>&amp;Seznam</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
</context>
<context>
    <name>TfrmTAGEDIT</name>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmTable</name>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pomocník - nová tabulka</source>
        <translation>New table wizard</translation>
    </message>
    <message>
        <source>Návrh tabulky</source>
        <translation>Table layout</translation>
    </message>
    <message>
        <source>Titulek:</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>Rámeček:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>Řádky hlavičky</source>
        <translation>Header rows</translation>
    </message>
    <message>
        <source>Řádky</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Sloupce hlavičky</source>
        <translation>Header columns</translation>
    </message>
    <message>
        <source>Sloupce</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Návrh</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Vlastnosti</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Zarovnání:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Cell spacing:</source>
        <translation>Cell spacing:</translation>
    </message>
    <message>
        <source>Cell padding:</source>
        <translation>Cell padding:</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Barva pozadí:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Tmavý rámeček:</source>
        <translation>Dark border:</translation>
    </message>
    <message>
        <source>Světlý rámeček:</source>
        <translation>Light border:</translation>
    </message>
    <message>
        <source>GIF a JPG soubory (*.gif *.jpg)</source>
        <translation>GIF and JPG files (*.gif *.jpg)</translation>
    </message>
    <message>
        <source>Obrázek pozadí:</source>
        <translation>Background image:</translation>
    </message>
    <message>
        <source>Tabulka</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rámeček:</source>
        <comment>border color</comment>
        <translation>Border color:</translation>
    </message>
</context>
<context>
    <name>TfrmUPRAVIT</name>
    <message>
        <source>Úprava značky</source>
        <translation>Edit tag</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Značka:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Syntaxe:</source>
        <translation>Syntax:</translation>
    </message>
    <message>
        <source>Barva:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Název ani syntaxe nesmí obsahovat znak ~ ani konec řádku.</source>
        <translation>Neither the name nor the syntax may contain the character ~ or a line break.</translation>
    </message>
</context>
<context>
    <name>TfrmZKRATKY</name>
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
        <source>Seznam</source>
        <translation>List</translation>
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
        <source>Počáteční HTML značka:</source>
        <translation>Opening HTML tag:</translation>
    </message>
    <message>
        <source>Koncová HTML značka:</source>
        <translation>Closing HTML tag:</translation>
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
</TS>
