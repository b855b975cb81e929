-- The automated run of the accounting group 1 (its two companies): the
-- payroll calculation section alone, general payroll profile, its files
-- under a folder of the temporary directory.
INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, DESCRICAOCONFIG, CODIGOGRUPOPROC, PERFILCALCULO, PASTAARQUIVOS,
  PASSOSEXECUCAO, CODIGOEMPRESACFG)
  VALUES (1, 'Folha mensal do grupo de demonstração', 1, 2, '/tmp/folha-calculo-automatizado', 'CALCULO', NULL);
INSERT INTO CFGCALCAUTOCALCULO (CODIGOCONFIG, POSSUICOMPLEMENTARTIPOADIANT, RECALCULAR, TIPOCALCULO)
  VALUES (1, 0, 1, 1);
