// The draft agreement check on the demo (Firebird), through the host: after
// the agreement of 5 % from 07/2025 is made effective for contract 1/1, the
// contract enrolled in a draft period of the agreement is recalculated from
// the check screen by its "Calcular Contrato" button with the real
// calculation runner. The payroll calculation screen refuses that period
// (it belongs to the agreement's work area), and the monthly results of July
// stay as they were.
#include <filesystem>
#include <fstream>

#include "staffdesk/tests/support/CasosDissidioDemo.h"

namespace {

class ConferenciaDissidioDemoFb : public teste_demo::CasosDissidioDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }

  // July calculated on the old salary, then the agreement made effective,
  // then draft period 50 of the agreement (complementing July) with
  // contract 1 enrolled.
  void PrepararAcordo() {
    const teste_demo::TSaida julho = Calcular(1, 5, "'Funcs=1'");
    ASSERT_EQ(julho.Codigo, 0) << julho.Out << julho.Err;
    CadastrarDissidio();
    // The events the agreement's calculations require of every company
    // (the previous year's complementary 13th, 04.03.01.04 and 04.03.02.04)
    // are the demo's own: events 312 and 322 of its catalogue.
    const std::filesystem::path grade = pasta_ / "rascunho.csv";
    std::ofstream(grade) << "CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula;AplicarReajuste\n1;1;0;1\n";
    const teste_demo::TSaida g =
        Reajuste("--grade " + grade.string() + " --botao 'Atualizar Rascunho' --botao 'Efetivar Reajustes'");
    ASSERT_EQ(g.Codigo, 0) << g.Out << g.Err;
    Ler([] {
      pl::TTransacao t;
      pl::ExecutarSQLDireto(
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
          "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO, CODIGOSINDDISSIDIOEMP, TIPODCTOCOMPL, "
          "CODIGOPERCALCCOMPL) VALUES (1, 50, 5, DATE '2025-07-01', DATE '2025-07-01', DATE '2025-07-31', "
          "DATE '2025-08-05', 1, '0', 1, 3, 5)");
      pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                            "DATAPGTOFOLHA) VALUES (1, 1, 50, DATE '2025-08-05')");
      t.Commit();
    });
  }

  teste_demo::TSaida Conferencia(const std::string& extra) {
    return Rodar("run TnMoxDPConferenciaCalcDissidioBase --db " + Especificacao() +
                 " --selecao CodigoEmpresa=1 CodigoSindDissidio=1 CodigoEmpresa=1 CodigoPerCalculo=50 --yes " + extra);
  }

  std::string EventosJulho() {
    std::string r;
    Ler([&] {
      auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                                "CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 5 ORDER BY CODIGOEVENTO");
      for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString() + "=" + ds->Fields(1)->AsString() + ";";
    });
    return r;
  }
};

TEST_F(ConferenciaDissidioDemoFb, CalculateContractRunsTheRealRunnerOnTheDraftPeriod) {
  PrepararAcordo();
  if (HasFatalFailure()) return;
  const std::string julho = EventosJulho();
  ASSERT_FALSE(julho.empty());
  const teste_demo::TSaida s = Conferencia("CodigoFuncContr=1 --botao 'Calcular Contrato'");
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
  EXPECT_NE(s.Out.find("Total Funcionários: 1"), std::string::npos) << s.Out;
  EXPECT_EQ(EventosJulho(), julho);
  // The payroll calculation screen leaves the agreement's period to its work area.
  const teste_demo::TSaida c = Calcular(1, 50, "'Funcs=1'");
  EXPECT_EQ(c.Codigo, 1);
  EXPECT_NE((c.Out + c.Err).find("Dissídio presente no Cálculo. O Cálculo deve ser realizado pela Área de Trabalho de "
                                 "Dissídio."),
            std::string::npos)
      << c.Out << c.Err;
}

TEST_F(ConferenciaDissidioDemoFb, MissingSelectionsEndWithExitTwoOnTheirItems) {
  struct Caso {
    const char *tela, *valores, *botao, *mensagem;
  };
  const Caso casos[] = {
      {"TnMoxDPConferenciaCalcDissidioBase", "CodigoSindDissidio= CodigoFuncContr=1", "Calcular Rascunho Dissídio",
       "o Dissídio"},
      {"TnMoxDPConferenciaCalcDissidioBase", "CodigoSindDissidio=1 CodigoEmpresa= CodigoFuncContr=1",
       "Calcular Rascunho Dissídio", "a Empresa"},
      {"TnMoxDPConferenciaCalcDissidioBase", "CodigoSindDissidio=1 CodigoPerCalculo= CodigoFuncContr=",
       "Calcular Rascunho Dissídio", "o Contrato"},
      {"TnMoxDPConferenciaCalcEfetivadoDissidioBase", "CodigoSindDissidio=1 CodigoPerCalculo= CodigoFuncContr=",
       "Eventos Variáveis por Contrato", "o Período de Cálculo"},
  };
  for (const Caso& c : casos) {
    const teste_demo::TSaida s =
        Rodar(std::string("run ") + c.tela + " --db " + Especificacao() + " --selecao CodigoEmpresa=1 " + c.valores +
              " --sem-executar --botao '" + c.botao + "'");
    EXPECT_EQ(s.Codigo, 2) << c.mensagem << "\n" << s.Out << s.Err;
    EXPECT_NE((s.Out + s.Err).find(std::string("Para realizar esta operação é necessário preencher ") + c.mensagem),
              std::string::npos)
        << s.Out << s.Err;
  }
}

}  // namespace
