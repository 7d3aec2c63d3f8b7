; Dialog znaèky Vložený objekt: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=253
Width=363
Tagname=Vložený objekt
Syntaxe=<EMBED SRC="xsrc" TYPE="xtype" WIDTH="xwidth" HEIGHT="xheight" AUTOSTART="xautostart" LOOP="xloop">

[OBJEKTY]
Objekt1=LABEL||Soubor (src):|15|8||120
Objekt2=FILENAME|xsrc||12|130|21|200
Objekt3=LABEL||Typ (type):|41|8||120
Objekt4=COMBOBOX|xtype|application/x-shockwave-flash;audio/midi;audio/mpeg;video/mpeg;|38|130|21|200
Objekt5=LABEL||Šíøka (width):|67|8||120
Objekt6=EDIT|xwidth||64|130|21|60
Objekt7=LABEL||Výška (height):|93|8||120
Objekt8=EDIT|xheight||90|130|21|60
Objekt9=LABEL||Spustit hned:|119|8||120
Objekt10=COMBOBOX|xautostart|true;false;|116|130|21|80
Objekt11=LABEL||Opakovat (loop):|145|8||120
Objekt12=COMBOBOX|xloop|true;false;|142|130|21|80
