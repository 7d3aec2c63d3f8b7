; Dialog znaèky Objekt: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=253
Width=363
Tagname=Objekt
Syntaxe=<OBJECT DATA="xdata" TYPE="xtype" WIDTH="xwidth" HEIGHT="xheight" CLASSID="xclassid" CODEBASE="xcodebase"></OBJECT>

[OBJEKTY]
Objekt1=LABEL||Soubor (data):|15|8||120
Objekt2=FILENAME|xdata||12|130|21|200
Objekt3=LABEL||Typ (type):|41|8||120
Objekt4=COMBOBOX|xtype|application/x-shockwave-flash;video/mpeg;audio/mpeg;application/pdf;|38|130|21|200
Objekt5=LABEL||Šíøka (width):|67|8||120
Objekt6=EDIT|xwidth||64|130|21|60
Objekt7=LABEL||Výška (height):|93|8||120
Objekt8=EDIT|xheight||90|130|21|60
Objekt9=LABEL||Tøída (classid):|119|8||120
Objekt10=EDIT|xclassid||116|130|21|200
Objekt11=LABEL||Kód (codebase):|145|8||120
Objekt12=EDIT|xcodebase||142|130|21|200
