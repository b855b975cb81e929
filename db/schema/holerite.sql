-- Columns the payslip reads: the contract's badge number and whether the
-- employee uses the employee portal ("1"/"0", "0" unless set, so that the
-- payslip's portal filter "Sim;Não" takes every contract), the person's social name
-- (printed in the place of the civil name), and how an agreement's
-- complementary period settled the earlier calculation.
ALTER TABLE FUNCCONTRATO ADD CHAPEIRA VARCHAR(20);
ALTER TABLE FUNCCONTRATO ADD UTILIZASARVELA CHAR(1) DEFAULT '0';
ALTER TABLE FUNCPESSOA ADD NOMESOCIAL VARCHAR(100);
ALTER TABLE PERIODOCALCULO ADD TIPOAPURACAOANTERIOR SMALLINT;
