; Dialog znaèky Tìlo stránky: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=253
Width=363
Tagname=Tìlo stránky
Syntaxe=<BODY LINK="xlink" VLINK="xvlink" ALINK="xalink" TEXT="xtext" BGCOLOR="xbgcolor" BACKGROUND="xbackground"></BODY>

[OBJEKTY]
Objekt1=LABEL||Odkaz (link):|15|8||120
Objekt2=COLORGRID|xlink||13|130|20|176
Objekt3=BARVAPANEL|_xlink||13|312|20|24
Objekt4=LABEL||Navštívený (vlink):|41|8||120
Objekt5=COLORGRID|xvlink||39|130|20|176
Objekt6=BARVAPANEL|_xvlink||39|312|20|24
Objekt7=LABEL||Aktivní (alink):|67|8||120
Objekt8=COLORGRID|xalink||65|130|20|176
Objekt9=BARVAPANEL|_xalink||65|312|20|24
Objekt10=LABEL||Text (text):|93|8||120
Objekt11=COLORGRID|xtext||91|130|20|176
Objekt12=BARVAPANEL|_xtext||91|312|20|24
Objekt13=LABEL||Pozadí (bgcolor):|119|8||120
Objekt14=COLORGRID|xbgcolor||117|130|20|176
Objekt15=BARVAPANEL|_xbgcolor||117|312|20|24
Objekt16=LABEL||Obrázek pozadí:|145|8||120
Objekt17=PICTURENAME|xbackground||142|130|21|200
