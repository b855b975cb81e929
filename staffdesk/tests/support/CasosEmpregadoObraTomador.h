#pragma once
// The employees-by-site report on the fixture of CasosTransferencia, over
// September 2025 (30 days): contract 4 on site 50 from the 1st to the 10th
// and on taker 51 from the 11th to the 30th; contract 5 admitted on the 16th
// with an open allocation; contract 7 on site 50 from the 1st to the 10th;
// contract 6 dismissed in June.
#include "platform/core/Format.h"
#include "staffdesk/tests/support/CasosTransferencia.h"

namespace teste {

inline void AlocacoesSetembro() {
  for (int c : {4, 5, 6, 7}) {
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:C, :N)",
        pl::VarArrayOf({c, std::string("Pessoa ") + std::to_string(c)}));
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
        "(1, :C, DATE '2024-02-01', 1, 1, 2000)",
        pl::Variant(c));
  }
  Sql("UPDATE FUNCCONTRATO SET DATAADM = DATE '2025-09-16' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5");
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (50, 'Obra Centro')");
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (51, 'Tomador Sul')");
  const char* ins =
      "INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP) VALUES (1, :C, "
      ":I, :F, :O)";
  Sql(ins, pl::VarArrayOf({4, D(2025, 9, 1), D(2025, 9, 10), 50}));
  Sql(ins, pl::VarArrayOf({4, D(2025, 9, 11), D(2025, 9, 30), 51}));
  Sql(ins, pl::VarArrayOf({5, D(2025, 9, 16), pl::Variant::Null(), 50}));
  Sql(ins, pl::VarArrayOf({6, D(2025, 6, 1), pl::Variant::Null(), 50}));
  Sql(ins, pl::VarArrayOf({7, D(2025, 9, 1), D(2025, 9, 10), 50}));
}

// "contract/other company=share;" of the report's list, in its order.
inline std::string Permanencias(pl::TnDMDovodOroza& r) {
  std::string s;
  pl::TnClientDataSet& l = *r.nDatasource;
  for (l.First(); !l.Eof(); l.Next())
    s += l.FieldByName("CODIGOFUNCCONTR")->AsString() + "/" + l.FieldByName("CODIGOOUTEMP")->AsString() + "=" +
         pl::FormatFloat("0.00", l.FieldByName("PERMANENCIA")->AsFloat()) + ";";
  return s;
}

}  // namespace teste

#define CASOS_EMPREGADO_OBRA_TOMADOR(Fixture)                                                                    \
  TEST_F(Fixture, SiteReportSharesAddUpToAHundredPerContract) {                                                  \
    AlocacoesSetembro();                                                                                         \
    dm_ = pl::CriarDM("TnMoxDPEmpregadoObraTomador");                                                            \
    auto& r = *dynamic_cast<pl::TnDMDovodOroza*>(dm_);                                                           \
    r.Item("pDataInicialEmissao").SetValue("01/09/2025");                                                        \
    r.Item("pDataFinalEmissao").SetValue("30/09/2025");                                                          \
    r.Item("pOrdenacao").SetValue("2");                                                                          \
    r.Executar();                                                                                                \
    /* 10 of 30 days: 33.33 (truncated), alone on its contract: 100; 33.33 + 66.66 -> 33.33 + 66.67; admitted  \
       on the 16th with an open allocation: 15 of 15 days; dismissed before the period: not listed. */         \
    EXPECT_EQ(Permanencias(r), "4/50=33,33;5/50=100,00;7/50=100,00;4/51=66,67;");                                 \
    /* A processing group joins GRUPOEMPRESA; the company outside it lists nothing. */                         \
    Sql("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (9, 2)");                         \
    r.Item("pCodigoGrupoProc").SetValue("9");                                                                    \
    r.Executar();                                                                                                \
    EXPECT_EQ(Permanencias(r), "");                                                                              \
    r.Item("pCodigoGrupoProc").SetValue("");                                                                     \
    r.Item("pCodigoFuncContr").SetValue("4");                                                                    \
    r.Item("pOrdenacao").SetValue("7");                                                                          \
    r.Executar();                                                                                                \
    EXPECT_EQ(Permanencias(r), "4/50=33,33;4/51=66,67;");                                                        \
  }
