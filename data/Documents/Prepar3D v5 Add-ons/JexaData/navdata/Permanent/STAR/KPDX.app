[list]
Procedure.0=I10R.10R

[I10R.10R.0]
Leg=IF
Name=PDXIF
Latitude=45.696397
Longitude=-122.868233
Altitude=4000A

[I10R.10R.1]
Leg=CF
Name=PDXFA
Latitude=45.645843
Longitude=-122.744760
Heading=105
Altitude=2200

[I10R.10R.2]
Leg=CF
Latitude=45.595155
Longitude=-122.621510
Heading=105
MAP=1

[I10R.10R.3]
Leg=CA
Heading=105
Altitude=1500

[I10R.10R.4]
Leg=DF
Name=HOODS
Latitude=45.450000
Longitude=-122.200000
Altitude=4000
