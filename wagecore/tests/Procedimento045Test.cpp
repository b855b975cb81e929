// Procedure 045: the proportional 13th salary on termination, through the
// procedure harness.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Apoio13Salario.h"

namespace {

using teste::THarnessProcedimento;
using Procedimento045 = teste::TesteProcedimentos;

constexpr int kEvento = 450;
constexpr int kTipoValores = 1;
constexpr int kTipoAvos = 11;
constexpr int kTipoValoresAcrescentar = 90;

struct TCaso045 {
  const char* Nome;
  const char* Rescisao13;
  const char* Estrut;
  int AuxMatern;
  int Avos13, ComLicMat, LicMat, DiasLicMat, AcidTrab, ServMilitar;
  double A, V;
  double Salario;  // event 5002; < 0: not calculated
  double PagoAcidente, PagoMilitar;
  double PercAdto;
  double Referencia, Valor;
};
using Procedimento045Casos = teste::TesteProcedimentosCasos<TCaso045>;

constexpr int kFuncRecebe13 = 15;  // the employee gets the 13th salary

void Preparar(THarnessProcedimento& h, const TCaso045& k) {
  h.Funcionario({{kFuncRecebe13, true}});
  h.Competencia(pl::EncodeDate(2024, 9, 1));
  h.c.FRescisao13 = k.Rescisao13;
  h.c.FAuxMatern = k.AuxMatern;
  h.c.FAvos13 = k.Avos13;
  h.c.FAvos13ComLicMat = k.ComLicMat;
  h.c.FAvos13LicMat = k.LicMat;
  h.c.FDiasLicMat = k.DiasLicMat;
  h.c.FAvos13AcidTrab = k.AcidTrab;
  h.c.FAvos13ServMilitar = k.ServMilitar;
  h.TipoContrato({{12, std::string("0")}});
  h.Sindicato({{12, k.PercAdto}});
  h.Evento(5002, "99.01.01.01", 0);
  h.Evento(kEvento, k.Estrut, 45, 2);
  if (k.Salario >= 0) h.Calculado(5002, k.Salario);
  h.Total(kEvento, kTipoAvos, k.A);
  h.Total(kEvento, kTipoValores, k.V);
  teste::CalculosAnteriores13(h, {{"04.06.01.03", 413, pl::EncodeDate(2024, 6, 1), 3, k.PagoAcidente},
                                  {"04.08.01.03", 414, pl::EncodeDate(2024, 6, 1), 3, k.PagoMilitar}});
}

TEST_P(Procedimento045Casos, DecimoTerceiroProporcional) {
  const TCaso045& k = GetParam();
  THarnessProcedimento h(tncfRescisao);
  Preparar(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento045Casos,
    ::testing::Values(TCaso045{"05.12: 100 + 2400 / 12 * 7", "Proporc", "05.12.01.01", 0, 7, 7, 0, 0, 0, 0,
                               2400, 100, -1, 0, 0, 0, 7, 1500},
                      TCaso045{"Complem: nada além do acrescentar", "Complem", "05.12.01.01", 0, 7, 7, 0, 0,
                               0, 0, 2400, 100, -1, 0, 0, 0, 0, 0},
                      TCaso045{"05.15 sem licença: valores", "Proporc", "05.15.01.01", 0, 7, 7, 0, 40, 0, 0,
                               3600, 100, -1, 0, 0, 0, 0, 100},
                      TCaso045{"05.15 dias de licença", "Proporc", "05.15.01.01", 1, 7, 7, 0, 60, 0, 0, 3600,
                               100, -1, 0, 0, 0, 60, 700},
                      TCaso045{"05.14 avos de licença", "Proporc", "05.14.01.01", 2, 7, 9, 2, 0, 0, 0, 1200,
                               0, -1, 0, 0, 0, 2, 200},
                      TCaso045{"05.16.01.01 desconta o adiantamento", "Proporc", "05.16.01.01", 0, 6, 6, 0, 0,
                               3, 0, 2400, 0, -1, 150, 0, 0, 3, 1050},
                      TCaso045{"05.16.01.02 não desconta", "Proporc", "05.16.01.02", 0, 6, 6, 0, 0, 3, 0,
                               2400, 0, -1, 150, 0, 0, 3, 1200},
                      TCaso045{"05.16.01.02 sem avos: salário e adiantamento", "Proporc", "05.16.01.02", 0, 0,
                               0, 0, 0, 3, 0, 0, 0, 2400, 0, 0, 50, 3, 300},
                      TCaso045{"05.16.01.01 sem avos: salário / 12", "Proporc", "05.16.01.01", 0, 0, 0, 0, 0,
                               3, 0, 0, 0, 2400, 100, 0, 50, 3, 500},
                      TCaso045{"05.22.01.01 sem avos desconta o adiantamento militar", "Proporc",
                               "05.22.01.01", 0, 0, 0, 0, 0, 0, 3, 0, 0, 2400, 0, 100, 50, 3, 200},
                      TCaso045{"05.22.01.02 sem avos não desconta", "Proporc", "05.22.01.02", 0, 0, 0, 0, 0,
                               0, 3, 0, 0, 2400, 0, 100, 50, 3, 300},
                      TCaso045{"05.22.01.01 sem avos e sem salário", "Proporc", "05.22.01.01", 0, 0, 0, 0, 0,
                               0, 3, 0, 0, -1, 0, 100, 50, 3, 0},
                      TCaso045{"intermitente: um doze avos", "", "04.09.01.01", 0, 0, 0, 0, 0, 0, 0, 0, 1200,
                               -1, 0, 0, 0, 1, 100}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(Procedimento045, AcrescentarTrocaAReferenciaSemMudarOValor) {
  THarnessProcedimento h(tncfRescisao);
  Preparar(h, TCaso045{"", "Proporc", "05.12.01.01", 2, 7, 9, 2, 0, 0, 0, 1200, 0, -1, 0, 0, 0, 0, 0});
  h.Total(kEvento, kTipoValoresAcrescentar, 10);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 7);
  EXPECT_DOUBLE_EQ(r.Valor, 900 + 10);
}

struct TCasoVerdeAmarelo {
  int Categoria;
  const char* Rescisao13;
  double Valor;
};
using Procedimento045VerdeAmarelo = teste::TesteProcedimentosCasos<TCasoVerdeAmarelo>;

TEST_P(Procedimento045VerdeAmarelo, ProporcionalDoContrato) {
  const TCasoVerdeAmarelo& k = GetParam();
  THarnessProcedimento h(tncfRescisao);
  h.Funcionario({{kFuncRecebe13, true}, {46, k.Categoria}, {48, std::string("1")}});
  h.c.FRescisao13 = k.Rescisao13;
  h.c.FTemDireitoAvoVerdeAmarelo = true;
  h.Evento(kEvento, "04.10.01.01", 45, 2);
  h.Total(kEvento, kTipoValores, 1200);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, k.Valor) << k.Categoria << k.Rescisao13;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento045VerdeAmarelo,
                         ::testing::Values(TCasoVerdeAmarelo{108, "Proporc", 100},
                                           TCasoVerdeAmarelo{108, "", 100},
                                           TCasoVerdeAmarelo{101, "Proporc", 1200},
                                           TCasoVerdeAmarelo{101, "", 0}));

struct TCasoAviso {
  const char* Estrut;
  int Avos13;
  const char* Configurada;
  const char* Titulo;  // nullptr: no notice
  const char* Aviso;
};
using Procedimento045Avisos = teste::TesteProcedimentosCasos<TCasoAviso>;

TEST_P(Procedimento045Avisos, SituacaoMalConfigurada) {
  const TCasoAviso& k = GetParam();
  THarnessProcedimento h(tncfRescisao);
  Preparar(h, TCaso045{"", "Proporc", k.Estrut, 0, k.Avos13, 6, 0, 0, 3, 3, 2400, 0, 2400, 0, 0, 50, 0, 0});
  teste::Situacoes(h, {{4, k.Configurada}, {5, k.Configurada}});
  h.Executar(kEvento);
  if (k.Titulo == nullptr) {
    EXPECT_EQ(h.TextoAvisos(), "") << k.Estrut;
  } else {
    EXPECT_EQ(h.TextoAvisos(), std::string(k.Titulo) + "\n  " + k.Aviso + "\n") << k.Estrut;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento045Avisos,
    ::testing::Values(
        TCasoAviso{"05.16.01.01", 6, "1",
                   "Situação: Acidente de Trabalho está configurada como Avo Sup. 15 Dias 13º = Sim",
                   "Para o Evento: 450 com a Estrutura 05.16.01.01 deve estar configurada como Não."},
        TCasoAviso{"05.16.01.02", 6, "0",
                   "Situação: Acidente de Trabalho está configurada como Avo Sup. 15 Dias 13º = Não",
                   "Para o Evento: 450 com a Estrutura 05.16.01.02 deve estar configurada como Sim."},
        TCasoAviso{"05.16.01.02", 0, "0", nullptr, nullptr},
        TCasoAviso{"05.22.01.01", 6, "1",
                   "Situação: Serviço Militar está configurada como Avo Sup. 15 Dias 13º = Sim",
                   "Para o Evento: 450 com a Estrutura 05.22.01.01 deve estar configurada como Não."},
        TCasoAviso{"05.22.01.02", 0, "0",
                   "Situação: Serviço Militar está configurada como Avo Sup. 15 Dias 13º = Não",
                   "Para o Evento: 450 com a Estrutura 05.22.01.02 deve estar configurada como Sim."},
        TCasoAviso{"05.16.01.01", 6, "0", nullptr, nullptr}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

}  // namespace
