-- Columns of a vacation receipt that collective vacations write and its
-- copies carry (the one-third receipt and the instalments of a vacation paid
-- in several payments): the notice and bonus-request dates, the union
-- stability days after the return, whether the advances are discounted from
-- it and when it was entered.
ALTER TABLE RECIBOFERIAS ADD DATAAVISO DATE;
ALTER TABLE RECIBOFERIAS ADD DATASOLICABONO DATE;
ALTER TABLE RECIBOFERIAS ADD DIASESTABILIDADE SMALLINT;
ALTER TABLE RECIBOFERIAS ADD DATAHORALCTO TIMESTAMP;
ALTER TABLE RECIBOFERIAS ADD DESCADTO CHAR(1);
