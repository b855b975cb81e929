// Procedures 050 to 053: union contribution, monthly dues, confederative
// cost and assistance fee, through the procedure harness.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste_container::D;

constexpr int kEvento = 900;
constexpr int kTipoValores = 1;
// Employee columns.
constexpr int kFuncCodigoSind = 3, kFuncDataAdm = 4, kFuncDescMensSind = 13, kFuncMesContribSind = 14,
              kFuncDescCustConfed = 28, kFuncDescTaxaAssist = 29, kFuncDescContribSind = 39,
              kFuncMesTaxaAssist = 42;
const char* const kTituloConferir =
    "Conferir desconto de contribuições sindicais descontadas nesta competência para os seguintes funcionários:";

const pl::TDateTime kMarco = pl::EncodeDate(2024, 3, 1);
const pl::TDateTime kAdmAntiga = pl::EncodeDate(2020, 1, 10);

using TAjuste = std::function<void(THarnessProcedimento&)>;

struct TCaso {
  const char* Nome;
  TAjuste Ajuste;
  double Valor, Referencia;
  bool Aviso = false;
  int Tipo = tncfNormal;
  pl::TDateTime Compet = kMarco;
};

// The union charges of one procedure: base 1,500.00 of value bases.
teste::TValores Funcionario(pl::TDateTime adm, bool socio, const std::string& mesContrib = "") {
  return {{kFuncCodigoSind, 7},
          {kFuncDataAdm, D(adm)},
          {kFuncDescMensSind, socio ? 1 : 0},
          {kFuncMesContribSind, mesContrib},
          {kFuncDescCustConfed, 1},
          {kFuncDescTaxaAssist, 1},
          {kFuncDescContribSind, 1},
          {kFuncMesTaxaAssist, std::string()}};
}

// Contribution rows of CALCCONTRSIND: `abertas` without payment competence.
void Contribuicoes(THarnessProcedimento& h, int abertas, int pagas = 1) {
  std::vector<std::vector<pl::Variant>> l;
  for (int i = 0; i < pagas; ++i)
    l.push_back({THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, D(pl::EncodeDate(2020 + i, 3, 1)),
                 D(pl::EncodeDate(2020 + i, 3, 1))});
  for (int i = 0; i < abertas; ++i)
    l.push_back({THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, D(pl::EncodeDate(2022 + i, 3, 1)),
                 pl::Variant()});
  h.c.FcurCalcContrSind = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"COMPET", pl::ftDate}, {"COMPETPGTO", pl::ftDate}}, l,
      "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET");
}

// Leaves: start, end (0 open) and situation type.
void Afastamentos(THarnessProcedimento& h, const std::vector<std::tuple<pl::TDateTime, pl::TDateTime, int>>& l) {
  std::vector<teste::TValores> linhas;
  for (const auto& [ini, fim, tipo] : l) linhas.push_back({{2, D(ini)}, {8, D(fim)}, {18, tipo}});
  h.c.FcurAfastamento = THarnessProcedimento::CursorPosicional(40, linhas, true);
}

void Horas(std::unique_ptr<TDadosSituacao>& h, int minutos) {
  h = std::make_unique<TDadosSituacao>(tntsTrabalhando, minutos, 0);
}

class Procedimento050a053 : public teste::TesteProcedimentos {
 protected:
  // Runs one procedure over each case: member employee admitted in 2020,
  // union of cost type 1 with member value 2 % (non-member 3 %).
  void Rodar(int proced, const char* estrut, const std::vector<TCaso>& casos, const TAjuste& comum) {
    for (const TCaso& k : casos) {
      THarnessProcedimento h(k.Tipo, k.Compet);
      h.c.FCargaDiaria = 480;
      h.c.FDataPgto = h.c.FDataFinal;
      h.Evento(kEvento, estrut, proced, 2);
      h.Total(kEvento, kTipoValores, 1500);
      h.Funcionario(Funcionario(kAdmAntiga, true));
      comum(h);
      if (k.Ajuste) k.Ajuste(h);
      const auto r = h.Executar(kEvento);
      EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
      EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9) << k.Nome;
      const std::string avisos = h.TextoAvisos();
      EXPECT_EQ(avisos.find(kTituloConferir) != std::string::npos, k.Aviso) << k.Nome << "\n" << avisos;
    }
  }
};

TEST_F(Procedimento050a053, Proced050ContribuicaoSindical) {
  const TAjuste sindicato = [](THarnessProcedimento& h) {
    h.Sindicato({{0, 7}, {28, std::string("3")}, {29, 1}, {30, 2.0}, {33, 3.0}});
    Contribuicoes(h, 0);
  };
  auto mesSindicato = [](const char* mes, double minimo = 0, double maximo = 0, int custo = 1) {
    return [=](THarnessProcedimento& h) {
      h.Sindicato({{0, 7}, {28, std::string(mes)}, {29, custo}, {30, 2.0}, {31, minimo}, {32, maximo}, {33, 3.0}});
    };
  };
  const std::vector<TCaso> casos = {
      {"mês do sindicato", nullptr, 30, 2},
      {"não sócio", [](auto& h) { h.Funcionario(Funcionario(kAdmAntiga, false)); }, 45, 3},
      {"mínimo", mesSindicato("3", 40), 40, 2},
      {"máximo", mesSindicato("3", 0, 25), 25, 2},
      {"outro mês com duas em aberto",
       [&](auto& h) {
         mesSindicato("4")(h);
         Contribuicoes(h, 2);
       },
       60, 4, true},
      {"outro mês sem contribuição em aberto", mesSindicato("4"), 0, 0},
      {"mês do sindicato não numérico", mesSindicato(""), 0, 0},
      // Admitted this year: his own month, never the union's.
      {"admitido no ano, no próprio mês",
       [&](auto& h) {
         mesSindicato("4")(h);
         h.Funcionario(Funcionario(pl::EncodeDate(2024, 1, 10), true, "3"));
       },
       30, 2},
      {"admitido no ano, no mês do sindicato",
       [&](auto& h) {
         h.Funcionario(Funcionario(pl::EncodeDate(2024, 1, 10), true, "5"));
         Contribuicoes(h, 2);
       },
       0, 0},
      // A vacation receipt of the month already discounted it.
      {"descontada no recibo de férias",
       [](auto& h) {
         h.c.FTemFerias = true;
         h.c.FcurFeriasEvento = THarnessProcedimento::CursorPosicional(
             30, {{{2, std::string("97.01.06")}, {4, D(pl::EncodeDate(2024, 3, 5))}, {8, D(pl::EncodeDate(2024, 3, 4))},
                   {19, 1}}},
             true);
         h.c.FcurFeriasEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2");
       },
       0, 0},
      {"afastamento no mês sem horas pagas",
       [](auto& h) {
         Afastamentos(h, {{pl::EncodeDate(2024, 3, 2), 0, 3}});
         Horas(h.c.FHorasNormais, 480);
       },
       0, 0},
      {"afastamento no mês com horas pagas",
       [](auto& h) {
         Afastamentos(h, {{pl::EncodeDate(2024, 3, 2), 0, 3}});
         Horas(h.c.FHorasNormais, 600);
         h.Situacao(tntsFerias, 360);
       },
       30, 2},
      {"afastamento no mês, rescisão",
       [](auto& h) {
         Afastamentos(h, {{pl::EncodeDate(2024, 3, 2), 0, 3}});
         Horas(h.c.FHorasNormais, 480);
       },
       30, 2, false, tncfRescisao},
      {"afastado o mês inteiro", [](auto& h) { Afastamentos(h, {{pl::EncodeDate(2024, 1, 15), 0, 3}}); }, 0, 2},
      {"em férias o mês inteiro", [](auto& h) { Afastamentos(h, {{pl::EncodeDate(2024, 1, 15), 0, 2}}); }, 30, 2},
      // A leave continuing an earlier one begins the chain at the first.
      {"afastamentos encadeados",
       [](auto& h) {
         Afastamentos(h, {{pl::EncodeDate(2024, 1, 15), pl::EncodeDate(2024, 2, 14), 2},
                          {pl::EncodeDate(2024, 2, 15), pl::EncodeDate(2024, 4, 30), 3}});
       },
       0, 2},
      {"valor lançado com aviso", [](auto& h) { h.Lancamentos({{kEvento, 0, 55}}); }, 55, 0, true},
  };
  Rodar(50, "97.01.01.01", casos, sindicato);
}

// Cost type 3: an employee admitted on day 16 of a 30-day period pays the
// reference over 30 days times 15; base and reference are recorded as 0.
TEST_F(Procedimento050a053, Proced050CustoPorDias) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 4, 1));
  h.Evento(kEvento, "97.01.01.01", 50, 2);
  h.Total(kEvento, kTipoValores, 1500);
  h.Funcionario(Funcionario(pl::EncodeDate(2024, 4, 16), true, "4"));
  h.Sindicato({{28, std::string("3")}, {29, 3}, {30, 60.0}});
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, 30, 1e-9);
  EXPECT_EQ(r.Base, 0);
  EXPECT_EQ(r.Referencia, 0);
}

// The catch-up end to end: the contribution of two open years is charged in
// another month, and recording it marks both years as paid.
TEST_F(Procedimento050a053, Proced050QuitaOsAnosEmAberto) {
  const pl::TDateTime abril = pl::EncodeDate(2024, 4, 1);
  pl::ExecutarSQLDireto("DELETE FROM CALCCONTRSIND", pl::Variant());
  for (int ano : {2022, 2023})
    pl::ExecutarSQLDireto("INSERT INTO CALCCONTRSIND (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET) VALUES (1, 7, :P0)",
                          pl::Variant({D(pl::EncodeDate(ano, 3, 1))}));
  THarnessProcedimento h(tncfNormal, abril);
  h.Evento(kEvento, "97.01.01", 50, 2);
  h.Total(kEvento, kTipoValores, 1500);
  h.Funcionario(Funcionario(kAdmAntiga, true));
  h.Sindicato({{28, std::string("3")}, {29, 1}, {30, 2.0}});
  Contribuicoes(h, 2, 0);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Referencia, 4, 1e-9);
  EXPECT_NEAR(r.Valor, 60, 1e-9);

  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoEmpresa = THarnessProcedimento::kEmpresa;
  c.FCodigoFuncContr = THarnessProcedimento::kContrato;
  c.FCodigoTipoCalc = tncfNormal;
  c.FCompet = abril;
  c.FcurCalcContrSind = std::move(h.c.FcurCalcContrSind);
  calc.AtualizarContrSind(*h.c.GetEvento(kEvento));
  auto pagas = pl::ExecutarSQL("SELECT COUNT(*) FROM CALCCONTRSIND WHERE COMPETPGTO = :P0", pl::Variant({D(abril)}));
  EXPECT_EQ(pagas->Fields(0)->AsInteger(), 2);
}

TEST_F(Procedimento050a053, Proced051MensalidadeSindical) {
  const TAjuste sindicato = [](THarnessProcedimento& h) {
    h.Sindicato({{52, std::string("3;13")}, {53, 1}, {54, 2.0}, {67, 0.0}, {68, 0.0}});
  };
  const std::vector<TCaso> casos = {
      {"sócio no mês", nullptr, 30, 2},
      {"não sócio", [](auto& h) { h.Funcionario(Funcionario(kAdmAntiga, false)); }, 0, 0},
      {"mínimo e máximo",
       [](auto& h) { h.Sindicato({{52, std::string("3")}, {53, 1}, {54, 2.0}, {67, 0.0}, {68, 20.0}}); }, 20, 2},
      {"fora do mês", [](auto& h) { h.Sindicato({{52, std::string("4")}, {53, 1}, {54, 2.0}}); }, 0, 2},
      {"13º com 13 na lista", nullptr, 30, 2, false, tncfDecTerSal},
      {"13º sem 13 na lista", [](auto& h) { h.Sindicato({{52, std::string("3")}, {53, 1}, {54, 2.0}}); }, 0, 2, false,
       tncfDecTerSal},
  };
  Rodar(51, "97.01.04.01", casos, sindicato);
}

TEST_F(Procedimento050a053, Proced052CusteioConfederativo) {
  const TAjuste sindicato = [](THarnessProcedimento& h) {
    h.Sindicato({{44, std::string("3")}, {45, 1}, {46, 2.0}, {47, 40.0}, {49, 1.0}});
  };
  const std::vector<TCaso> casos = {
      {"sócio com mínimo", nullptr, 40, 2},
      {"não sócio", [](auto& h) { h.Funcionario(Funcionario(kAdmAntiga, false)); }, 15, 1},
      {"sem desconto de custeio",
       [](auto& h) {
         auto v = Funcionario(kAdmAntiga, true);
         v[kFuncDescCustConfed] = 0;
         h.Funcionario(v);
       },
       0, 0},
  };
  Rodar(52, "97.01.02.01", casos, sindicato);
}

// Assistance fee: the month list by the admission rule of the union.
TEST_F(Procedimento050a053, Proced053TaxaAssistencial) {
  const pl::TDateTime maio = pl::EncodeDate(2024, 5, 1);
  auto sindicato = [](const char* lista, int quando) {
    return [=](THarnessProcedimento& h) {
      h.Sindicato({{0, 7}, {36, std::string(lista)}, {37, 1}, {38, 2.0}});
      h.c.FcurSindContrib = THarnessProcedimento::CursorPosicional(12, {{{0, 7}, {1, 2}, {11, quando}}}, false);
      h.c.FcurSindContrib->SetIndexFieldNames("C0;C1");
    };
  };
  auto admitidoAbril = [](THarnessProcedimento& h) { h.Funcionario(Funcionario(pl::EncodeDate(2024, 4, 10), true)); };
  const std::vector<TCaso> casos = {
      {"admitido antes, mês da lista", sindicato("3;5", 2), 30, 2, false, tncfNormal, maio},
      {"admitido antes, fora da lista", sindicato("3;4", 2), 0, 2, false, tncfNormal, maio},
      // May follows April of the list: the union's list holds, and May is not in it.
      {"mês seguinte a um mês marcado",
       [&](auto& h) {
         sindicato("3;4", 2)(h);
         admitidoAbril(h);
       },
       0, 2, false, tncfNormal, maio},
      // Otherwise the month after admission.
      {"admitido no ano, mês seguinte",
       [&](auto& h) {
         sindicato("7", 2)(h);
         admitidoAbril(h);
       },
       30, 2, false, tncfNormal, maio},
      {"admitido no ano, desconto no mês da admissão",
       [&](auto& h) {
         sindicato("7", 1)(h);
         admitidoAbril(h);
       },
       0, 2, false, tncfNormal, maio},
  };
  Rodar(53, "97.01.03.01", casos, [](THarnessProcedimento&) {});
}

// A month of the union's list that is no number ends the calculation with a
// message naming the union and the list.
TEST_F(Procedimento050a053, Proced053ListaInvalida) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
  h.Evento(kEvento, "97.01.03.01", 53, 2);
  h.Total(kEvento, kTipoValores, 1500);
  h.Funcionario(Funcionario(pl::EncodeDate(2024, 4, 10), true));
  h.Sindicato({{0, 7}, {36, std::string("3;x")}, {37, 1}, {38, 2.0}});
  try {
    h.Executar(kEvento);
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("Sindicato: 7"), std::string::npos) << m;
    EXPECT_NE(m.find("\"3;x\""), std::string::npos) << m;
  }
}

}  // namespace
