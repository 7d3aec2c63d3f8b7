; Dialog znaèky Neèíslovaný seznam: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=147
Width=363
Tagname=Neèíslovaný seznam
Syntaxe=<UL TYPE="xtype" COMPACT></UL>

[OBJEKTY]
Objekt1=LABEL||Odrážky (type):|15|8||120
Objekt2=COMBOBOX|xtype|disc;circle;square;|12|130|21|100
Objekt3=CHECKBOX|COMPACT|Úspornì (compact)|40|130|17|200
