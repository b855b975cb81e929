#pragma once
// Codes of two eSocial tables the rubric table (S-1010) must use, kept as
// test data: a writer's natRubr and codIncIRRF are checked against these,
// never against the writer's own lists. (The CP, FGTS and PIS incidence
// codes are enumerations of the official schema, which the tests validate.)
//
// Source: eSocial, "Leiautes do eSocial" version S-1.3, its "Tabelas" page
// (gov.br/esocial, documentação técnica), as published in public copies of
// the layout's tables: Tabela 03 "Natureza das Rubricas da Folha de
// Pagamento" and Tabela 21 "Códigos de Incidência Tributária da Rubrica
// para o IRRF". Only the codes in force during 2025 (the demo's year) are
// listed: 1002 (ended 04/2024), 1020 and 1021 (ended 04/2023), 1604, 1651,
// 1652, 1801, 2502, 2902, 2920, 9220, 9290, 9950 and 9951 of table 03 and
// 0, 1, 15, 35, 44, 55, 78, 81 to 83 and 91 to 95 of table 21 had ended;
// 4052, 4053, 9928 and 9929 of table 03 start in 12/2026. Of table 03 the
// benefits and public-service ranges between 7008 and 9200 are left out
// (no employer of the demo pays them).
#include <set>

namespace teste_esocial_tabelas {

inline const std::set<int>& NaturezasTabela03() {
  static const std::set<int> t = {
      1000, 1001, 1003, 1004, 1005, 1006, 1007, 1009, 1010, 1011, 1012, 1015, 1016, 1017, 1018, 1019, 1022, 1023,
      1024, 1040, 1041, 1050, 1080, 1099, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212,
      1213, 1214, 1215, 1216, 1217, 1225, 1230, 1299, 1300, 1350, 1351, 1352, 1401, 1402, 1403, 1404, 1405, 1406,
      1407, 1409, 1410, 1411, 1412, 1601, 1602, 1603, 1619, 1620, 1621, 1623, 1629, 1650, 1799, 1800, 1802, 1805,
      1806, 1807, 1808, 1809, 1810, 1811, 1899, 1901, 2501, 2510, 2801, 2901, 2903, 2930, 2999, 3501, 3505, 3506,
      3508, 3509, 3510, 3511, 3520, 3525, 4010, 4011, 4050, 4051, 5001, 5005, 5501, 5504, 5510, 6000, 6001, 6002,
      6003, 6004, 6006, 6007, 6101, 6102, 6103, 6104, 6105, 6106, 6107, 6108, 6119, 6129, 6901, 6904, 7001, 7002,
      7003, 7004, 7005, 7006, 7007, 7008, 9200, 9201, 9202, 9203, 9205, 9207, 9208, 9209, 9210, 9211, 9212, 9213,
      9214, 9216, 9217, 9218, 9219, 9221, 9222, 9223, 9224, 9225, 9226, 9230, 9231, 9232, 9233, 9240, 9241, 9242,
      9243, 9244, 9250, 9253, 9254, 9255, 9258, 9260, 9270, 9291, 9292, 9293, 9294, 9299, 9901, 9902, 9903, 9904,
      9905, 9906, 9907, 9908, 9910, 9911, 9912, 9930, 9931, 9932, 9933, 9938, 9939, 9989,
  };
  return t;
}

inline const std::set<int>& IncidenciasIRRFTabela21() {
  static const std::set<int> t = {
      9,    11,   12,   13,   14,   31,   32,   33,   34,   41,   42,   43,   46,   47,   48,   51,   52,   53,
      54,   61,   62,   63,   64,   65,   66,   67,   68,   70,   71,   72,   73,   74,   75,   76,   77,   79,
      700,  701,  702,  703,  704,  9011, 9012, 9013, 9014, 9031, 9032, 9033, 9034, 9041, 9042, 9043, 9046, 9047,
      9048, 9051, 9052, 9053, 9054, 9061, 9062, 9063, 9064, 9065, 9066, 9067, 9082, 9083, 9831, 9832, 9833, 9834,
  };
  return t;
}

}  // namespace teste_esocial_tabelas
