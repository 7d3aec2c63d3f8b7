; Dialog znaèky Èíslovaný seznam: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=173
Width=363
Tagname=Èíslovaný seznam
Syntaxe=<OL TYPE="xtype" START="xstart" COMPACT></OL>

[OBJEKTY]
Objekt1=LABEL||Èíslování (type):|15|8||120
Objekt2=COMBOBOX|xtype|1;A;a;I;i;|12|130|21|60
Objekt3=LABEL||Zaèít od (start):|41|8||120
Objekt4=EDIT|xstart||38|130|21|60
Objekt5=CHECKBOX|COMPACT|Úspornì (compact)|66|130|17|200
