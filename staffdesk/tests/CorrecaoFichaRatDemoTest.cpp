// The apportioned-sheet correction from the command line on the demo after
// June's payroll of company 1: contracts 1 and 2 apportioned in full to a
// service taker, their taxes recalculated by the real tax recalculation and
// their other-company history of June rebuilt.
#include <map>
#include <string>

#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace {

class CorrecaoFichaRatDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
  std::string Texto(const std::string& sql) {
    std::string r;
    Ler([&] {
      auto ds = pl::ExecutarSQL(sql);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        std::string linha;
        for (int i = 0; i < ds->FieldCount(); ++i) linha += (i ? "/" : "") + ds->Fields(i)->AsString();
        r += (r.empty() ? "" : ";") + linha;
      }
    });
    return r;
  }
};

TEST_F(CorrecaoFichaRatDemoFb, RateioIntegralParaUmaTomadoraERecalculo) {
  const teste_demo::TSaida s = Calcular(1);
  ASSERT_EQ(s.Codigo, 0) << s.Err;
  Ler([] {
    pl::TTransacao t;
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (70, 'Tomadora Setenta')");
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 70, 2)");
    t.Commit();
  });
  const std::string eventos = Texto(
      "SELECT CODIGOFUNCCONTR, COUNT(*), SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR IN (1, 2) GROUP BY CODIGOFUNCCONTR ORDER BY 1");
  ASSERT_FALSE(eventos.empty());
  const teste_demo::TSaida r = Rodar("run TnMoxDPCorrecaoFichaRat --db " + Especificacao() +
                                     " --var gCodigoEmpresa=1 --var gUtilRateio=1 --var gRateioGerencial=0"
                                     " CodigoPerCalculo=2 CodigoFuncContr=1..2 CodigoOutEmpEmp=70 pCodigoMotivo=1");
  ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;
  EXPECT_NE(r.Out.find("Recalculado impostos - Per. Cálculo : 2"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("Processo Concluído."), std::string::npos) << r.Out;
  // every event of the two contracts, once, in full to the service taker
  EXPECT_EQ(Texto("SELECT CODIGOFUNCCONTR, COUNT(*), SUM(VALOREVENTO) FROM CALCULORATEIO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOPERCALCULO = 2 AND CODIGOOUTEMP = 70 AND CODIGOCENTROCUSTO IS NULL GROUP BY "
                  "CODIGOFUNCCONTR ORDER BY 1"),
            eventos);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM CALCULORATEIO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
                  "CODIGOFUNCCONTR IN (1, 2) AND (CODIGOOUTEMP IS NULL OR CODIGOOUTEMP <> 70)"),
            "0");
  // the recalculated taxes of the two contracts belong to the service taker
  EXPECT_NE(Texto("SELECT COUNT(*) FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
                  "CODIGOFUNCCONTR IN (1, 2)"),
            "0");
  // June's other-company history: the whole month (the leftover days stay with the caller's month end)
  EXPECT_EQ(Texto("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP, CODIGOMOTIVO FROM FUNCOUTRAEMP WHERE "
                  "CODIGOEMPRESA = 1 ORDER BY 1, 2"),
            "1/01/06/2025/30/06/2025/70/1;2/01/06/2025/30/06/2025/70/1");
}

// Managerial apportionment only: the cost centre and no other company. The
// checks of the other company and the cost centre stop the run before
// anything changes.
TEST_F(CorrecaoFichaRatDemoFb, RateioGerencialEEntradasRecusadas) {
  const teste_demo::TSaida s = Calcular(1);
  ASSERT_EQ(s.Codigo, 0) << s.Err;
  Ler([] {
    pl::TTransacao t;
    pl::ExecutarSQLDireto("INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO) VALUES (500)");
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (71, 'Sem vínculo')");
    t.Commit();
  });
  const std::string antes = Texto("SELECT COUNT(*) FROM CALCULORATEIO");
  struct Caso {
    const char* vars;
    const char* itens;
    const char* mensagem;
  } recusas[] = {
      {"--var gUtilRateio=1", "CodigoOutEmpEmp=99", "Código não existe no cadastro de Outras Empresas."},
      {"--var gUtilRateio=1", "CodigoOutEmpEmp=71", "Empresa não configurada em Outras Empresas"},
      {"--var gRateioGerencial=1", "CodigoCentroCusto=501", "Centro de Custo não existe."},
  };
  for (const Caso& c : recusas) {
    const teste_demo::TSaida r = Rodar("run TnMoxDPCorrecaoFichaRat --db " + Especificacao() +
                                       " --var gCodigoEmpresa=1 " + c.vars +
                                       " CodigoPerCalculo=2 CodigoFuncContr=1 pCodigoMotivo=1 " + c.itens);
    EXPECT_NE(r.Codigo, 0) << c.mensagem;
    EXPECT_NE((r.Out + r.Err).find(c.mensagem), std::string::npos) << r.Out << r.Err;
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM CALCULORATEIO"), antes);
  }
  const teste_demo::TSaida r = Rodar("run TnMoxDPCorrecaoFichaRat --db " + Especificacao() +
                                     " --var gCodigoEmpresa=1 --var gRateioGerencial=1"
                                     " CodigoPerCalculo=2 CodigoFuncContr=1 pCodigoMotivo=1 CodigoCentroCusto=500");
  ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM CALCULORATEIO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
                  "CODIGOFUNCCONTR = 1 AND (CODIGOCENTROCUSTO IS NULL OR CODIGOCENTROCUSTO <> 500 OR CODIGOOUTEMP "
                  "IS NOT NULL)"),
            "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM CALCULORATEIO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
                  "CODIGOFUNCCONTR = 1"),
            Texto("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
                  "CODIGOFUNCCONTR = 1"));
  // neither kind in use: refused on the panel
  const teste_demo::TSaida n = Rodar("run TnMoxDPCorrecaoFichaRat --db " + Especificacao() +
                                     " --var gCodigoEmpresa=1 CodigoPerCalculo=2 CodigoFuncContr=1 pCodigoMotivo=1");
  EXPECT_EQ(n.Codigo, 2) << n.Out << n.Err;
}

}  // namespace
