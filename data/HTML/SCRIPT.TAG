; Dialog znaèky Skript: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=225
Width=343
Tagname=Skript
Syntaxe=<SCRIPT TYPE="xtype" LANGUAGE="xlanguage" SRC="xsrc" CHARSET="xcharset" DEFER></SCRIPT>

[OBJEKTY]
Objekt1=LABEL||Typ (type):|15|8|
Objekt2=COMBOBOX|xtype|text/javascript;text/vbscript;|12|110|21|200
Objekt3=LABEL||Jazyk (language):|41|8|
Objekt4=COMBOBOX|xlanguage|JavaScript;VBScript;|38|110|21|120
Objekt5=LABEL||Soubor (src):|67|8|
Objekt6=FILENAME|xsrc||64|110|21|200
Objekt7=LABEL||Znaková sada:|93|8|
Objekt8=COMBOBOX|xcharset|windows-1250;iso-8859-2;utf-8;|90|110|21|120
Objekt9=CHECKBOX|DEFER|Spustit až po naètení (defer)|118|110|17|200
