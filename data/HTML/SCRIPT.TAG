; Dialog znaèky Skript: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=225
Width=363
Tagname=Skript
Syntaxe=<SCRIPT TYPE="xtype" LANGUAGE="xlanguage" SRC="xsrc" CHARSET="xcharset" DEFER></SCRIPT>

[OBJEKTY]
Objekt1=LABEL||Typ (type):|15|8||120
Objekt2=COMBOBOX|xtype|text/javascript;text/vbscript;|12|130|21|200
Objekt3=LABEL||Jazyk (language):|41|8||120
Objekt4=COMBOBOX|xlanguage|JavaScript;VBScript;|38|130|21|120
Objekt5=LABEL||Soubor (src):|67|8||120
Objekt6=FILENAME|xsrc||64|130|21|200
Objekt7=LABEL||Znaková sada:|93|8||120
Objekt8=COMBOBOX|xcharset|windows-1250;iso-8859-2;utf-8;|90|130|21|120
Objekt9=CHECKBOX|DEFER|Spustit až po naètení (defer)|118|130|17|200
