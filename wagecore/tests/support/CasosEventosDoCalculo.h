#pragma once
// The event catalogue around a run, on Firebird and on PostgreSQL: the
// system-options check before the run, the built-in events of the payroll
// loan and the registration of the company events a run recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste_eventos_calculo {

inline int Contar(const std::string& sql, const pl::Variant& v = pl::Variant()) {
  return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + sql, v)->Fields(0)->AsInteger();
}

inline std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

class CasosEventosDoCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::RestaurarModosPadrao();
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }
  static void Evento(int codigo, const char* estrutura, int ordem = 77) {
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT, CODIGOPROCED, TIPOEVENTO, ORDEMCALCULO) VALUES (:C, :E, 0, 1, :O)",
        pl::VarArrayOf({codigo, estrutura, ordem}));
  }
  static int Ordem(int evento) {
    return pl::ExecutarSQL("SELECT ORDEMCALCULO FROM EVENTO WHERE CODIGOEVENTO = :C", pl::Variant(evento))
        ->Fields(0)
        ->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosEventosDoCalculo, OpcaoDoSistemaDecideSeOsEventosSaoOrdenadosAntesDoCalculo) {
  Evento(7, "01.02.01.01");
  Evento(30, "01.02.01.03");
  pl::ExecutarSQLDireto("INSERT INTO EVENTOFORMULA (CODIGOEVENTO, CODIGOTIPO, FORMULA) VALUES (30, 1, 'EventoValor(7)')");
  const std::string semOpcao =
      "Para Calcular é necessário configurar a opção do sistema\r\nMenu: Configurações/Opções Gerais";
  // A stored order marked current is kept only as long as it is the one the
  // catalogue gives: rows written since (30 after 7, both at 77) make it
  // stale, and the run orders them again.
  struct Caso {
    const char* nome;
    const char* opcao;  // nullptr: no options row
    bool ordemDoCatalogo;  // the events stored as ordering them gives
    std::string mensagem;
    bool ordenou;
  } casos[] = {
      {"sem linha de opções", nullptr, false, semOpcao, false},
      {"ordem desatualizada", "0", false, "", true},
      {"ordem atual e a do catálogo", "1", true, "", false},
      {"ordem marcada atual, eventos gravados depois", "1", false, "", true},
      {"ordem nula", "NULL", false, "", false},
  };
  for (const Caso& c : casos) {
    pl::ExecutarSQLDireto("DELETE FROM OPCAOSISTEMA");
    pl::ExecutarSQLDireto(c.ordemDoCatalogo
                              ? "UPDATE EVENTO SET ORDEMCALCULO = CASE CODIGOEVENTO WHEN 7 THEN 1 ELSE 2 END"
                              : "UPDATE EVENTO SET ORDEMCALCULO = 77");
    if (c.opcao)
      pl::ExecutarSQLDireto(std::string("INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, ORDEMEVENTO) VALUES (1, ") +
                            c.opcao + ")");
    TmoxOCalculo calc;
    EXPECT_EQ(Mensagem([&] { calc.ValidarEventos(); }), c.mensagem) << c.nome;
    if (c.ordemDoCatalogo || c.ordenou) {
      EXPECT_EQ(Ordem(7), 1) << c.nome;
      EXPECT_EQ(Ordem(30), 2) << c.nome;
    } else {
      EXPECT_EQ(Ordem(7), 77) << c.nome;
    }
    // An ordering writes a new version of the event registrations.
    if (c.opcao) {
      EXPECT_EQ(!pl::ExecutarSQL("SELECT VERSAOEVENTOMOX FROM OPCAOSISTEMA")->Fields(0)->IsNull(), c.ordenou)
          << c.nome;
    }
  }
}

TEST_P(CasosEventosDoCalculo, EventosDoEmprestimoDoTrabalhadorCriadosUmaVez) {
  pl::ExecutarSQLDireto("INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, ORDEMEVENTO) VALUES (1, 1)");
  Evento(1, "01.01.01.01");
  Evento(2, "01.01.01.04");
  Evento(5020, "99.01.01");
  // A structure already registered keeps its row but takes the description.
  pl::ExecutarSQLDireto("INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('01.02.06', 1, 'x')");
  {
    TmoxOCalculo calc;
    calc.ExecutarDLLVirtual();
  }
  auto ev = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, CODIGOESTRUT, DESCREVENTO, CODIGOPROCED, REFEREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL,"
      " INCIDESOCIALIRRF, CAMPORESCISAO, ORIGEMDADO, GRAVAREVENTO, CODINCPISPASEP FROM EVENTO"
      " WHERE CODIGOESTRUT IN ('01.02.05', '01.02.06') ORDER BY CODIGOESTRUT");
  ASSERT_EQ(ev->RecordCount(), 2);
  ev->First();
  EXPECT_EQ(ev->Fields(0)->AsInteger(), 3);  // the free codes below 5000
  EXPECT_EQ(ev->Fields(2)->AsString(), "Provisão Empréstimo Crédito do Trabalhador- Adto");
  EXPECT_EQ(ev->Fields(3)->AsInteger(), 12);
  EXPECT_EQ(ev->Fields(5)->AsInteger(), 3);
  EXPECT_EQ(ev->Fields(6)->AsInteger(), 9299);
  EXPECT_EQ(ev->Fields(7)->AsInteger(), 9);
  EXPECT_EQ(ev->Fields(8)->AsInteger(), 52);
  EXPECT_EQ(ev->Fields(9)->AsInteger(), 2);
  EXPECT_EQ(ev->Fields(10)->AsString(), "1");
  EXPECT_EQ(ev->Fields(11)->AsString(), "00");
  ev->Next();
  EXPECT_EQ(ev->Fields(0)->AsInteger(), 4);
  EXPECT_EQ(ev->Fields(2)->AsString(), "Devol./Desc Empréstimo Crédito Trabalhador-Adto");
  EXPECT_EQ(ev->Fields(3)->AsInteger(), 13);
  EXPECT_EQ(ev->Fields(5)->AsInteger(), 1);
  EXPECT_EQ(ev->Fields(6)->AsInteger(), 1629);

  EXPECT_EQ(Contar("EVENTOTIPOCALC WHERE CODIGOEVENTO = 3 AND CODIGOTIPOCALC = 8"), 1);
  EXPECT_EQ(Contar("EVENTOTIPOCALC WHERE CODIGOEVENTO = 4 AND CODIGOTIPOCALC IN (1, 60)"), 2);
  EXPECT_EQ(Contar("EVENTOTIPOCALC"), 3);
  EXPECT_EQ(Contar("ESTRUTURA WHERE CODIGOESTRUT IN ('01.02.05', '01.02.06')"), 2);
  EXPECT_EQ(pl::ExecutarSQL("SELECT DESCRESTRUT FROM ESTRUTURA WHERE CODIGOESTRUT = '01.02.06'")->Fields(0)->AsString(),
            "Devol./Desc Empréstimo Crédito Trabalhador-Adto");
  EXPECT_EQ(Contar("EVENTOHISTORICO WHERE SEQUENCIA = 1 AND DATAINICIAL = :D AND TIPOALTERACAOESOCIAL = 3",
                   pl::Variant::FromDate(pl::EncodeDate(2025, 4, 1))),
            2);
  EXPECT_EQ(pl::ExecutarSQL("SELECT ORDEMEVENTO FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 0);

  // Both present: a second run writes nothing.
  pl::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1");
  {
    TmoxOCalculo calc;
    calc.ExecutarDLLVirtual();
  }
  EXPECT_EQ(Contar("EVENTO"), 5);
  EXPECT_EQ(Contar("EVENTOHISTORICO"), 2);
  EXPECT_EQ(pl::ExecutarSQL("SELECT ORDEMEVENTO FROM OPCAOSISTEMA")->Fields(0)->AsInteger(), 1);

  // One structure lost its event: only that one is created again.
  pl::ExecutarSQLDireto("DELETE FROM EVENTOTIPOCALC WHERE CODIGOEVENTO = 4");
  pl::ExecutarSQLDireto("DELETE FROM EVENTO WHERE CODIGOEVENTO = 4");
  {
    TmoxOCalculo calc;
    calc.ExecutarDLLVirtual();
  }
  EXPECT_EQ(Contar("EVENTO WHERE CODIGOESTRUT = '01.02.05'"), 1);
  EXPECT_EQ(Contar("EVENTO WHERE CODIGOESTRUT = '01.02.06'"), 1);
  // The new code 4 finds the history row of 01/04/2025 left by the old one.
  EXPECT_EQ(Contar("EVENTOHISTORICO WHERE CODIGOEVENTO = 4"), 1);
}

TEST_P(CasosEventosDoCalculo, EventosCalculadosSemEventoEmpresaSaoRegistradosNaCompetencia) {
  teste::TFabricaDadosFolha f;
  f.Empresa({.Codigo = 1});
  f.Empresa({.Codigo = 2, .Cnpj = "11222333000181"});
  for (int e : {1, 2}) f.Periodo({.Empresa = e, .Codigo = 10, .Compet = pl::EncodeDate(2024, 3, 1)});
  Evento(1, "01.01.01.01");
  Evento(2, "01.01.01.04");
  Evento(5000, "99.02.01.02.025");
  Evento(5001, "99.02.01.02.025");
  Evento(5002, "99.01.01");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 2, DATE '2001-01-01', 0)");
  auto calculado = [](int empresa, int contrato, int periodo, int evento) {
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO)"
        " VALUES (:E, :F, :P, :V, 10)",
        pl::VarArrayOf({empresa, contrato, periodo, evento}));
  };
  for (int contrato : {1, 2})
    for (int evento : {1, 2, 5000, 5001, 5002}) calculado(1, contrato, 10, evento);
  calculado(2, 1, 10, 1);
  calculado(1, 3, 11, 1);  // another period
  const auto eventoEmp = [] {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS FROM EVENTOEMP ORDER BY 1, 2");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" +
                  pl::FormatDateTime("dd/mm/yyyy", ds->Fields(2)->AsDateTime()) + "/" + ds->Fields(3)->AsString());
    return r;
  };
  struct Caso {
    const char* nome;
    int tipo;
    int periodo;
    const char* empresas;
    std::vector<std::string> esperado;
    const char* contratos = "";
  } casos[] = {
      {"tipo que não registra", tncfProvisaoFerias, 10, "1..2", {"1/2/01/01/2001/0"}},
      {"mensal sem período", tncfNormal, 0, "1..2", {"1/2/01/01/2001/0"}},
      {"mensal da empresa 1", tncfNormal, 10, "1",
       {"1/1/01/03/2024/1", "1/2/01/01/2001/0", "1/5001/01/03/2024/1"}},
      {"mensal das duas empresas", tncfNormal, 10, "1..2",
       {"1/1/01/03/2024/1", "1/2/01/01/2001/0", "1/5001/01/03/2024/1", "2/1/01/03/2024/1"}},
      // Contract 3 has rows of another period only.
      {"mensal de contrato sem linhas no período", tncfNormal, 10, "1..2", {"1/2/01/01/2001/0"}, "3"},
      {"mensal dos contratos 1 e 3", tncfNormal, 10, "1..2",
       {"1/1/01/03/2024/1", "1/2/01/01/2001/0", "1/5001/01/03/2024/1", "2/1/01/03/2024/1"}, "1;3"},
  };
  for (const Caso& c : casos) {
    pl::ExecutarSQLDireto("DELETE FROM EVENTOEMP WHERE STATUS = 1");
    TmoxOCalculo calc;
    TCalculoContainer& ct = calc.Container();
    ct.FCodigoTipoCalc = static_cast<std::uint8_t>(c.tipo);
    ct.FCodigoPerCalc = c.periodo;
    ct.FEmpresas = c.empresas;
    ct.FFuncs = c.contratos;
    ct.FCompet = pl::EncodeDate(2024, 3, 1);
    calc.CadastrarEventoEmpresa();
    EXPECT_EQ(eventoEmp(), c.esperado) << c.nome;
  }
}

}  // namespace teste_eventos_calculo
