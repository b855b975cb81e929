#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/twelfths/nMoxOCalculoAvos13.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using namespace teste_container;
using pl::EncodeDate;
using pl::Variant;

// A cursor of `n` columns C0..C(n-1) with one row of the values given by
// position (others 0); date and text columns where asked.
std::unique_ptr<pl::TnClientDataSet> Linha(int n, const std::map<int, Variant>& valores,
                                           const std::map<int, pl::TFieldType>& tipos = {}) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < n; ++i) {
    auto t = tipos.find(i);
    colunas.push_back({"C" + std::to_string(i), t != tipos.end() ? t->second : pl::ftInteger});
  }
  std::vector<Variant> linha(n, Variant(0));
  for (const auto& [i, v] : valores) linha[i] = v;
  return Cursor(colunas, {linha});
}

// One leave of the employee (company 1, contract 7).
struct TAfast {
  pl::TDateTime Inicio;
  pl::TDateTime Termino;  // 0 = open
  std::string Tipo;
  bool AvoSup15 = false;
  int DiasLicMedica = 0;
  std::string Perde13 = "0";
};

std::unique_ptr<pl::TnClientDataSet> Afastamentos(const std::vector<TAfast>& afast) {
  std::vector<std::vector<Variant>> linhas;
  for (const auto& a : afast)
    linhas.push_back({1, 7, D(a.Inicio), a.Termino == 0 ? Variant() : D(a.Termino), a.DiasLicMedica, a.Tipo, "0",
                      a.AvoSup15 ? 1 : 0, a.Perde13});
  return Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAAFAST", pl::ftDateTime},
                 {"DATATERMINO", pl::ftDateTime}, {"DIASLICMEDICA"}, {"TIPOSIT", pl::ftString},
                 {"TEMPOSERVICO", pl::ftString}, {"AVOSUP15DIAS13"}, {"PERDE13", pl::ftString}},
                linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST");
}

// The settings a case changes; the rest of the container is an employee of
// company 1 with no leaves, no absences and no termination.
struct TCenario {
  pl::TDateTime Compet;
  int TipoCalc = tncfNormal;
  pl::TDateTime Admissao;
  int MinDias = 15;
  int RegraMes13 = 12;
  int RegraFevereiro = 1;
  bool AteDezembroAdmissao = false;
  bool PorDia = false;
  std::vector<TAfast> Afast = {};
};

class Avos13 : public ::testing::Test {
 protected:
  void Preparar(const TCenario& s) {
    c = std::make_unique<TCalculoContainer>();
    c->FCodigoEmpresa = 1;
    c->FCodigoFuncContr = 7;
    c->FCodigoTipoCalc = static_cast<std::uint8_t>(s.TipoCalc);
    c->FCompet = s.Compet;
    c->FDataInicial = s.Compet;
    c->FDataFinal = pl::DateOf(pl::EndOfTheMonth(s.Compet));
    c->FCargaDiaria = 440;
    c->curSindicato = Linha(106, {{13, s.RegraMes13},
                                  {65, s.AteDezembroAdmissao ? 1 : 0},
                                  {82, s.MinDias},
                                  {105, s.RegraFevereiro}});
    c->FcurTipoContrato = Linha(14, {{12, s.PorDia ? "1" : "0"}, {13, "0"}}, {{12, pl::ftString}, {13, pl::ftString}});
    c->FcurFuncionario = Linha(11, {{4, D(s.Admissao)}, {7, D(EncodeDate(1990, 5, 20))}},
                               {{4, pl::ftDateTime}, {7, pl::ftDateTime}});
    c->FcurCfgEmpresaMox = Linha(17, {});
    if (!s.Afast.empty()) c->FcurAfastTempoServ = Afastamentos(s.Afast);
    calc = std::make_unique<TnMoxOCalculo13>(c.get(), nullptr);
    calc->FDataInicial = s.Admissao;
  }

  // Termination on `data` with the termination row's columns given by position
  // (the 13th and notice flags 26-29 on unless given).
  void Rescindir(pl::TDateTime data, std::map<int, Variant> colunas) {
    c->FDataDemFunc = data;
    c->FDataFinal = data;
    for (int i : {26, 27, 28, 29}) colunas.try_emplace(i, 1);
    c->curRescisao = Linha(41, colunas, {{35, pl::ftString}, {40, pl::ftString}});
  }

  static std::vector<std::uint16_t> Meses(int de, int ate) {
    std::vector<std::uint16_t> v(12, 0);
    for (int m = de; m <= ate; ++m) v[m - 1] = 1;
    return v;
  }

  std::unique_ptr<TCalculoContainer> c;
  std::unique_ptr<TnMoxOCalculo13> calc;
};

TEST_F(Avos13, MesesContadosNoAno) {
  struct TCaso {
    const char* nome;
    TCenario cenario;
    int avos13, comLicMat, licMat, acidTrab;
    std::vector<std::uint16_t> vetor;
  };
  const pl::TDateTime dez24 = EncodeDate(2024, 12, 1), adm2020 = EncodeDate(2020, 1, 6);
  const TCaso casos[] = {
      {"admitido 16/03: marco tem 16 dias e conta", {dez24, tncfNormal, EncodeDate(2024, 3, 16)}, 10, 10, 0, 0,
       Meses(3, 12)},
      {"admitido 17/03: marco tem 15 dias e conta", {dez24, tncfNormal, EncodeDate(2024, 3, 17)}, 10, 10, 0, 0,
       Meses(3, 12)},
      {"admitido 18/03: marco tem 14 dias e nao conta", {dez24, tncfNormal, EncodeDate(2024, 3, 18)}, 9, 9, 0, 0,
       Meses(4, 12)},
      {"admitido 15/02 (28 dias), regra 1 de fevereiro: conta",
       {EncodeDate(2023, 12, 1), tncfNormal, EncodeDate(2023, 2, 15), 15, 12, 1}, 11, 11, 0, 0, Meses(2, 12)},
      {"admitido 15/02 (28 dias), regra 2 de fevereiro: nao conta",
       {EncodeDate(2023, 12, 1), tncfNormal, EncodeDate(2023, 2, 15), 15, 12, 2}, 10, 10, 0, 0, Meses(3, 12)},
      {"ano inteiro no 13o integral", {dez24, tncfDecTerSal, adm2020}, 12, 12, 0, 0, Meses(1, 12)},
      {"mensal de maio sem pagar o 13o: conta ate a competencia", {EncodeDate(2024, 5, 1), tncfNormal, adm2020}, 5,
       5, 0, 0, Meses(1, 5)},
      {"regra 14, novembro, admitido antes do ano: conta ate dezembro",
       {EncodeDate(2024, 11, 1), tncfNormal, adm2020, 15, 14}, 12, 12, 0, 0, Meses(1, 12)},
      {"regra 14, novembro, admitido no ano: conta ate novembro",
       {EncodeDate(2024, 11, 1), tncfNormal, EncodeDate(2024, 3, 1), 15, 14}, 9, 9, 0, 0, Meses(3, 11)},
      {"acidente de 20 dias que mantem o avo: o avo sai pelo acidente",
       {EncodeDate(2024, 5, 1), tncfNormal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 24), "04", true}}},
       4, 4, 0, 1, Meses(1, 5)},
      {"acidente de 20 dias que nao mantem o avo: marco nao conta",
       {EncodeDate(2024, 5, 1), tncfNormal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 24), "04", false}}},
       4, 4, 0, 1, {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"licenca 06 de 16/01 a 30/04: quatro avos de licenca com nove meses",
       {dez24, tncfNormal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 1, 16), EncodeDate(2024, 4, 30), "06"}}},
       8, 8, 4, 0, {1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"licenca 14 de marco a junho: meses contam com licenca",
       {dez24, tncfNormal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 3, 1), EncodeDate(2024, 6, 30), "14"}}},
       8, 12, 4, 0, Meses(1, 12)},
      {"afastamento 07 nao tira dias",
       {dez24, tncfNormal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 3, 1), EncodeDate(2024, 6, 30), "07"}}},
       12, 12, 0, 0, Meses(1, 12)},
      // A month counts with 15 days of work or more (Lei 4.090/1962 art. 1
      // par. 2), counted on the month's own days: unpaid days (kind 08) in
      // February of 2023 (28 days) leave 28 - n of work, in February of 2024
      // (29) 29 - n; 30- and 31-day months as before.
      {"13 dias sem salario em fevereiro de 28 dias: 15 de trabalho, conta",
       {EncodeDate(2023, 12, 1), tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2023, 2, 1), EncodeDate(2023, 2, 13), "08"}}},
       12, 12, 0, 0, Meses(1, 12)},
      {"14 dias sem salario em fevereiro de 28 dias: 14 de trabalho, nao conta",
       {EncodeDate(2023, 12, 1), tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2023, 2, 1), EncodeDate(2023, 2, 14), "08"}}},
       11, 11, 0, 0, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"15 dias sem salario em fevereiro de 28 dias: nao conta",
       {EncodeDate(2023, 12, 1), tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2023, 2, 10), EncodeDate(2023, 2, 24), "08"}}},
       11, 11, 0, 0, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"14 dias sem salario em fevereiro de 29 dias: 15 de trabalho, conta",
       {dez24, tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 14), "08"}}},
       12, 12, 0, 0, Meses(1, 12)},
      {"15 dias sem salario em abril (30 dias): conta",
       {dez24, tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 15), "08"}}},
       12, 12, 0, 0, Meses(1, 12)},
      {"16 dias sem salario em abril (30 dias): nao conta",
       {dez24, tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 16), "08"}}},
       11, 11, 0, 0, {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"16 dias sem salario em maio (31 dias): conta",
       {dez24, tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 16), "08"}}},
       12, 12, 0, 0, Meses(1, 12)},
      {"17 dias sem salario em maio (31 dias): nao conta",
       {dez24, tncfDecTerSal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 17), "08"}}},
       11, 11, 0, 0, {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
      {"suspensao 27 sem perder o 13o nao tira dias",
       {dez24, tncfNormal, adm2020, 15, 12, 1, false, false,
        {{EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "27"}}},
       12, 12, 0, 0, Meses(1, 12)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preparar(caso.cenario);
    calc->CalcularAvos13(0, 0);
    EXPECT_EQ(calc->FAvos13, caso.avos13);
    EXPECT_EQ(calc->FAvos13ComLicMat, caso.comLicMat);
    EXPECT_EQ(calc->FAvos13LicMat, caso.licMat);
    EXPECT_EQ(calc->FAvos13AcidTrab, caso.acidTrab);
    EXPECT_EQ(calc->FCompetenciaAvos13, caso.vetor);
  }
}

// An admission in February earns the twelfth with 15 days of work in that
// month (Lei 4.090/1962 art. 1 par. 2) when the union sets no February rule
// (0) or rule 2; union rule 1 lets 14 days count. Days worked = days of
// February - admission day + 1: common year (28) 1st: 28, 13th: 16, 14th: 15,
// 15th: 14, 16th: 13; leap year (29) 15th: 15, 16th: 14. The month count
// itself takes February as 29 days, so 30 - admission day must reach 15:
// the 16th never counts. The count in December runs from the admission month
// to December: 11 twelfths with February, 10 without.
TEST_F(Avos13, AdmissaoEmFevereiroConta15DiasDeTrabalho) {
  struct TCaso {
    int ano, dia;
    bool regra0e2, regra1;  // February counts under union rule 0 or 2; under rule 1
  };
  const TCaso casos[] = {
      {2023, 1, true, true},   {2023, 13, true, true},  {2023, 14, true, true},   {2023, 15, false, true},
      {2023, 16, false, false}, {2024, 1, true, true},  {2024, 13, true, true},   {2024, 14, true, true},
      {2024, 15, true, true},   {2024, 16, false, false},
  };
  for (const auto& caso : casos) {
    for (int regra : {0, 1, 2}) {
      SCOPED_TRACE(std::to_string(caso.dia) + "/02/" + std::to_string(caso.ano) + " regra " + std::to_string(regra));
      const bool conta = regra == 1 ? caso.regra1 : caso.regra0e2;
      TCenario cenario{EncodeDate(caso.ano, 12, 1), tncfNormal, EncodeDate(caso.ano, 2, caso.dia)};
      cenario.RegraFevereiro = regra;
      Preparar(cenario);
      calc->CalcularAvos13(0, 0);
      EXPECT_EQ(calc->FAvos13, conta ? 11 : 10);
      EXPECT_EQ(calc->FAvos13ComLicMat, conta ? 11 : 10);
      EXPECT_EQ(calc->FCompetenciaAvos13, Meses(conta ? 2 : 3, 12));
    }
  }
  // A contract admitted and dismissed in February: admitted 01/02/2025 and
  // dismissed 14/02/2025 works 14 days, below the 15 minimum days of the
  // month count under every rule; dismissed on the 15th it works 15 and earns
  // the twelfth under every rule, no February rule set included.
  for (int regra : {0, 1, 2}) {
    for (int fim : {14, 15}) {
      SCOPED_TRACE("rescisao em " + std::to_string(fim) + "/02/2025 regra " + std::to_string(regra));
      TCenario cenario{EncodeDate(2025, 2, 1), tncfRescisao, EncodeDate(2025, 2, 1)};
      cenario.RegraFevereiro = regra;
      Preparar(cenario);
      Rescindir(EncodeDate(2025, 2, fim), {});
      calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
      EXPECT_EQ(calc->FAvos13, fim == 15 ? 1 : 0);
    }
  }
}

// A provision counts as a termination, but an employee not dismissed has no
// termination date: the count ends at the competence month (it used to run
// to December, the month of the zero date); a dismissal still ends it at
// the dismissal month.
TEST_F(Avos13, ProvisaoSemDemissaoContaAteACompetencia) {
  for (int mes : {3, 12}) {
    SCOPED_TRACE(mes);
    Preparar({EncodeDate(2024, mes, 1), tncfDecTerSal, EncodeDate(2020, 1, 6)});
    c->FCalculandoProvisao = true;
    calc->CalcularAvos13(0, 0);
    EXPECT_EQ(calc->FAvos13, mes);
    EXPECT_EQ(calc->FAvos13ComLicMat, mes);
    EXPECT_EQ(calc->FCompetenciaAvos13, Meses(1, mes));
  }
  Preparar({EncodeDate(2024, 5, 1), tncfDecTerSal, EncodeDate(2020, 1, 6)});
  c->FCalculandoProvisao = true;
  Rescindir(EncodeDate(2024, 4, 20), {});
  calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
  EXPECT_EQ(calc->FAvos13, 4);
}

TEST_F(Avos13, LicencaMaternidadeDiasERetorno) {
  Preparar({EncodeDate(2024, 12, 1), tncfNormal, EncodeDate(2020, 1, 6), 15, 12, 1, false, false,
            {{EncodeDate(2024, 3, 1), EncodeDate(2024, 6, 30), "14"}}});
  calc->CalcularAvos13(0, 0);
  EXPECT_EQ(calc->FDiasLicMat, 122);
  EXPECT_TRUE(calc->FRetornouLicMat);
  EXPECT_FALSE(calc->FTemAvosLicMatCompet);

  // A licence still running in the competence month makes it a licence twelfth.
  Preparar({EncodeDate(2024, 12, 1), tncfNormal, EncodeDate(2020, 1, 6), 15, 12, 1, false, false,
            {{EncodeDate(2024, 10, 1), EncodeDate(2025, 1, 28), "14"}}});
  calc->CalcularAvos13(0, 0);
  EXPECT_TRUE(calc->FTemAvosLicMatCompet);
  EXPECT_FALSE(calc->FRetornouLicMat);
  EXPECT_EQ(calc->FDiasLicMat, 92);

  // A licence without an end has not ended: no return, its days run to each month end.
  Preparar({EncodeDate(2024, 10, 1), tncfDecTerSal, EncodeDate(2020, 1, 6), 15, 12, 1, false, false,
            {{EncodeDate(2024, 10, 20), 0, "14"}}});
  calc->CalcularAvos13(0, 0);
  EXPECT_FALSE(calc->FRetornouLicMat);
  EXPECT_FALSE(calc->FTemAvosLicMatCompet);  // 12 days in October
  EXPECT_EQ(calc->FDiasLicMat, 12 + 30 + 31);
  EXPECT_EQ(calc->FAvos13ComLicMat, 12);
}

// A maternity licence started on 1 March and still running (no end date):
// its months up to the end of the count are licence twelfths, so the
// employer's twelfths are only those before the licence.
TEST_F(Avos13, LicencaMaternidadeSemTerminoContaAteOFimDoPeriodo) {
  struct TCaso {
    const char* nome;
    pl::TDateTime compet;
    int tipoCalc;
    bool provisao;
    int avos13, comLicMat, licMat, diasLicMat;
  };
  const TCaso casos[] = {
      // The licence twelfths run March to December of the year (ten); the
      // monthly payroll counts its months up to June.
      {"folha mensal de junho", EncodeDate(2024, 6, 1), tncfNormal, false, 2, 6, 10, 122},
      {"13o integral de dezembro", EncodeDate(2024, 12, 1), tncfDecTerSal, false, 2, 12, 10, 306},
      // The provision counts up to the competence month: March to June.
      {"provisao do 13o em junho", EncodeDate(2024, 6, 1), tncfDecTerSal, true, 2, 6, 4, 122},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    Preparar({k.compet, k.tipoCalc, EncodeDate(2020, 1, 6), 15, 12, 1, false, false,
              {{EncodeDate(2024, 3, 1), 0, "14"}}});
    c->FCalculandoProvisao = k.provisao;
    calc->CalcularAvos13(0, 0);
    EXPECT_EQ(calc->FAvos13, k.avos13);
    EXPECT_EQ(calc->FAvos13ComLicMat, k.comLicMat);
    EXPECT_EQ(calc->FAvos13LicMat, k.licMat);
    EXPECT_EQ(calc->FDiasLicMat, k.diasLicMat);
    EXPECT_FALSE(calc->FRetornouLicMat);
  }
  // The extension without an end counts the same way.
  Preparar({EncodeDate(2024, 12, 1), tncfDecTerSal, EncodeDate(2020, 1, 6), 15, 12, 1, false, false,
            {{EncodeDate(2024, 3, 1), EncodeDate(2024, 8, 31), "14"}, {EncodeDate(2024, 9, 1), 0, "26"}}});
  calc->CalcularAvos13(0, 0);
  EXPECT_EQ(calc->FAvos13LicMat, 10);
  EXPECT_EQ(calc->FAvos13LicMatProrrog, 4);
}

TEST_F(Avos13, FaltasDoMesTiramOAvo) {
  struct TCaso {
    const char* nome;
    int calculoFaltas;
    int evento;
    double base, refer;
    int avos13;
  };
  // Event 10 counts days, event 20 time (minutes; day of 440).
  const TCaso casos[] = {
      {"17 dias de falta em marco", 3, 10, 0, 17, 11},
      {"16 dias de falta em marco", 3, 10, 0, 16, 12},
      {"7480 minutos (17 dias) pela base", 4, 20, 7480, 0, 11},
      {"7479 minutos (16 dias inteiros) pela base", 4, 20, 7479, 0, 12},
      {"faltas nao contam no modo 1", 1, 10, 0, 17, 12},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preparar({EncodeDate(2024, 12, 1), tncfNormal, EncodeDate(2020, 1, 6)});
    c->FcurCfgEmpresaMox = Linha(17, {{8, 0}, {16, caso.calculoFaltas}});
    c->FCloneCurEvento = Cursor({{"CODIGOEVENTO"}, {"C1"}, {"C2"}, {"C3"}, {"QTDETEMPO"}},
                                {{10, 0, 0, 0, 0}, {20, 0, 0, 0, 1}}, "CODIGOEVENTO");
    c->FcurCalculoEventoFalta =
        Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOEVENTO"}, {"COMPET", pl::ftDateTime},
                {"BASEEVENTO", pl::ftFloat}, {"REFEREVENTO", pl::ftFloat}},
               {{1, 7, caso.evento, D(EncodeDate(2024, 3, 1)), caso.base, caso.refer},
                {1, 8, 10, D(EncodeDate(2024, 4, 1)), 0.0, 30.0}},
               "CODIGOEMPRESA;CODIGOFUNCCONTR");
    calc->CalcularAvos13(0, 0);
    EXPECT_EQ(calc->FAvos13, caso.avos13);
  }
}

TEST_F(Avos13, AvosDeAvisoNaRescisao) {
  struct TCaso {
    int diasAviso;
    std::string avisoProp;
    int diasAvisoProp;
    int api, app;
  };
  const TCaso casos[] = {
      {45, "0", 0, 2, 0},  {14, "0", 0, 0, 0},  {75, "0", 0, 3, 0},  {200, "0", 0, 3, 0},
      // Worked notice ending on 20/06: 14 proportional days end on 04/07, 44
      // on 03/08 and 45 on 04/08, so only July is added (not one twelfth per
      // 15 days, which gave 2 for 45).
      {0, "1", 14, 0, 0},  {0, "1", 44, 0, 1},  {0, "1", 45, 0, 1},  {0, "0", 45, 0, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.diasAviso) + "/" + caso.avisoProp + "/" + std::to_string(caso.diasAvisoProp));
    Preparar({EncodeDate(2024, 6, 1), tncfRescisao, EncodeDate(2020, 1, 6)});
    Rescindir(EncodeDate(2024, 6, 20), {{4, caso.diasAviso}, {34, caso.diasAvisoProp}, {35, caso.avisoProp}});
    calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
    EXPECT_EQ(calc->FAvos13API, caso.api);
    EXPECT_EQ(calc->FAvos13APP, caso.app);
    EXPECT_EQ(calc->FAvos13, 6);  // January to June (20 days)
  }
}

// The whole notice, its proportional days included, projects the end of
// the contract: the proportional twelfths are the months the projection
// from the end of the notice (dismissal + notice days) to that end plus the
// proportional days adds, each month counting with 15 days (minDias 15).
TEST_F(Avos13, AvosDoAvisoProporcionalPelasDatas) {
  struct TCaso {
    const char* nome;
    pl::TDateTime demissao;
    int aviso, proporcional;
    int app;
  };
  const TCaso casos[] = {
      // 20/08 + 30 = 19/09 (September counted by the notice); + 21 = 10/10:
      // 10 days of October do not count.
      {"fim projetado antes do dia 15", EncodeDate(2024, 8, 20), 30, 21, 0},
      // 10/08 + 30 = 09/09 (9 days); + 36 = 15/10: September whole and 15
      // days of October.
      {"fim projetado no dia 15", EncodeDate(2024, 8, 10), 30, 36, 2},
      // 05/08 + 30 = 04/09; + 12 = 16/09: 16 days make September a twelfth.
      {"fim projetado depois do dia 15", EncodeDate(2024, 8, 5), 30, 12, 1},
      // 15/08 + 30 = 14/09 (14 days); + 24 = 08/10: September only.
      {"setembro pelo proporcional, outubro nao", EncodeDate(2024, 8, 15), 30, 24, 1},
      // 16/08 + 30 = 15/09, September already counted; + 15 = 30/09.
      {"dias proporcionais dentro de um mes ja contado", EncodeDate(2024, 8, 16), 30, 15, 0},
      // 10/12 + 30 = 09/01/2025 (9 days); + 33 = 11/02/2025: January.
      {"projecao no ano seguinte", EncodeDate(2024, 12, 10), 30, 33, 1},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    Preparar({pl::StartOfTheMonth(k.demissao), tncfRescisao, EncodeDate(2020, 1, 6)});
    Rescindir(k.demissao, {{4, k.aviso}, {34, k.proporcional}, {35, "1"}});
    calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
    EXPECT_EQ(calc->FAvos13APP, k.app);
    // The second count up to the end of the notice gives the same.
    calc->CalcularAvos13(c->FDataDemFunc + k.aviso, c->FDataDemFunc + 1);
    EXPECT_EQ(calc->FAvos13APP, k.app);
  }
}

TEST_F(Avos13, RescisaoDiasExtrasEDireitos) {
  Preparar({EncodeDate(2024, 6, 1), tncfRescisao, EncodeDate(2020, 1, 6)});
  // Extra notice days count when the union says so.
  c->curSindicato->Edit();
  c->curSindicato->Fields(5)->SetAsInteger(1);
  c->curSindicato->Post();
  Rescindir(EncodeDate(2024, 6, 10), {{4, 30}, {5, 15}});
  calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
  EXPECT_EQ(calc->FAvos13API, 2);
  EXPECT_EQ(calc->FAvos13, 5);  // June has 10 days only

  // No 13th for a year or more of service; no notice 13th.
  Rescindir(EncodeDate(2024, 6, 20), {{4, 45}, {27, 0}, {29, 0}});
  calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
  EXPECT_EQ(calc->FAvos13, 0);
  EXPECT_EQ(calc->FAvos13ComLicMat, 0);
  EXPECT_EQ(calc->FAvos13API, 0);

  // Less than a year of service reads the other pair of flags.
  calc->FDataInicial = EncodeDate(2024, 1, 2);
  calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
  EXPECT_EQ(calc->FAvos13, 6);
  EXPECT_EQ(calc->FAvos13API, 2);
}

TEST_F(Avos13, SegundaContagemComAvisoProjetado) {
  Preparar({EncodeDate(2024, 6, 1), tncfRescisao, EncodeDate(2020, 1, 6)});
  Rescindir(EncodeDate(2024, 6, 20), {{4, 45}});
  const pl::TDateTime dem = c->FDataDemFunc;
  // Projected to 04/08: July counts, August (4 days) does not; June keeps the
  // 20 worked days, the month of the notice stays out of the vector.
  calc->CalcularAvos13(dem + 45, dem + 1);
  EXPECT_EQ(calc->FAvos13, 7);
  EXPECT_EQ(calc->FCompetenciaAvos13, Meses(1, 6));
  // Dismissed on the 5th: June is indemnified (5 days worked) but still a twelfth.
  Rescindir(EncodeDate(2024, 6, 5), {{4, 45}});
  calc->CalcularAvos13(c->FDataDemFunc + 45, c->FDataDemFunc + 1);
  EXPECT_EQ(calc->FAvos13, 7);
  EXPECT_EQ(calc->FCompetenciaAvos13, Meses(1, 5));
}

TEST_F(Avos13, AvosDeAvisoNoVetor) {
  Preparar({EncodeDate(2024, 6, 1), tncfRescisao, EncodeDate(2020, 1, 6)});
  Rescindir(EncodeDate(2024, 6, 20), {});
  calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
  ASSERT_EQ(calc->FCompetenciaAvos13, Meses(1, 6));

  // Without events that ask for them, nothing is added.
  calc->ConsiderarAvo13IndenAPP(2, 2);
  EXPECT_EQ(calc->FCompetenciaAvos13, Meses(1, 6));

  auto api = Evento(1, 500, "05.13.01.01");
  api.ConsideraINSS = 1;
  auto app = Evento(2, 501, "05.18.01.01");
  app.ConsideraINSS = 1;
  c->FCloneCurEventoEstrut = CursorEvento({api, app}, "CODIGOESTRUT");
  calc->ConsiderarAvo13IndenAPP(2, 2);
  calc->ConsiderarAvo13IndenAPP(1, 3);
  EXPECT_EQ(calc->FCompetenciaAvos13, (std::vector<std::uint16_t>{1, 1, 1, 1, 1, 1, 2, 2, 3, 0, 0, 0}));
}

TEST_F(Avos13, ContratoPorDiaContaDias) {
  struct TCaso {
    const char* nome;
    int tipoCalc;
    std::vector<TAfast> afast;
    int avos13, comLicMat, diasLicMat;
  };
  const TCaso casos[] = {
      {"ano inteiro", tncfDecTerSal, {}, 366, 366, 0},
      {"licenca 14 de 30 dias", tncfDecTerSal, {{EncodeDate(2024, 2, 1), EncodeDate(2024, 3, 1), "14"}}, 336, 366,
       30},
      {"afastamento 05 de 10 dias", tncfDecTerSal, {{EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 10), "05"}}, 356,
       356, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preparar({EncodeDate(2024, 12, 1), caso.tipoCalc, EncodeDate(2020, 1, 6), 15, 12, 1, false, true, caso.afast});
    calc->CalcularAvos13(0, 0);
    EXPECT_EQ(calc->FAvos13, caso.avos13);
    EXPECT_EQ(calc->FAvos13ComLicMat, caso.comLicMat);
    EXPECT_EQ(calc->FDiasLicMat, caso.diasLicMat);
  }
}

TEST_F(Avos13, ContratoPorDiaNaRescisaoDaDiasDeAviso) {
  Preparar({EncodeDate(2024, 3, 1), tncfRescisao, EncodeDate(2020, 1, 6), 15, 12, 1, false, true});
  Rescindir(EncodeDate(2024, 3, 10), {{4, 45}, {34, 20}, {35, "1"}});
  calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
  EXPECT_EQ(calc->FAvos13, 31 + 29 + 10);
  EXPECT_EQ(calc->FAvos13API, 45);
  EXPECT_EQ(calc->FAvos13APP, 20);
}

}  // namespace

namespace {

TEST_F(Avos13, TiposDeCalculoQuePagamO13) {
  struct TCaso {
    const char* nome;
    int tipoCalc;
    int mes;
    int regra;
    int opcoesFiltro;
    int reciboPaga13;
    bool soFormula;
    int avos13;
  };
  // Employee of an earlier year; a count by formula only stops at the competence.
  const TCaso casos[] = {
      {"13o integral", tncfDecTerSal, 5, 12, 0, 0, false, 12},
      {"adiantamento com regra 13", tncfDecTerAdiant, 5, 13, 0, 0, false, 12},
      {"adiantamento com regra de mes", tncfDecTerAdiant, 5, 5, 0, 0, true, 5},
      {"mensal de dezembro", tncfNormal, 12, 5, 0, 0, false, 12},
      {"mensal do mes da regra", tncfNormal, 5, 5, 0, 0, false, 12},
      {"mensal pela regra 15 no mes do aniversario", tncfNormal, 5, 15, 0, 0, false, 12},
      {"mensal pela regra 15 fora do aniversario", tncfNormal, 6, 15, 0, 0, true, 6},
      {"mensal fora do mes da regra", tncfNormal, 5, 12, 0, 0, true, 5},
      {"recalculo de impostos", tncfNormal, 5, 12, 1, 0, false, 12},
      {"complementar fora do mes da regra", tncfFolhaCompl, 5, 12, 1, 0, true, 5},
      {"ferias com recibo que paga o 13o", tncfFerias, 5, 12, 0, 1, false, 12},
      {"ferias sem recibo que paga o 13o", tncfFerias, 5, 12, 0, 0, true, 5},
      {"adiantamento salarial", tncfAdiantSal, 5, 12, 0, 0, true, 5},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preparar({EncodeDate(2024, caso.mes, 1), caso.tipoCalc, EncodeDate(2020, 1, 6), 15, caso.regra});
    c->FOpcoesFiltroImpostos = caso.opcoesFiltro;
    c->curReciboFerias = Linha(11, {{10, caso.reciboPaga13}});
    calc->CalcularAvos13(0, 0);
    EXPECT_EQ(calc->FCalcAvosSoFormula, caso.soFormula);
    EXPECT_EQ(calc->FAvos13, caso.avos13);
  }
}

TEST_F(Avos13, FimAntecipadoDoContratoDeExperienciaProjetaARescisao) {
  struct TCaso {
    int sindicatoProjeta;
    std::string fimAntecipado;
    int avos13;
  };
  // 45-day term from 01/04 ends on 15/05; dismissed on 10/05.
  const TCaso casos[] = {{1, "1", 2}, {0, "1", 1}, {1, "0", 1}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.sindicatoProjeta) + "/" + caso.fimAntecipado);
    Preparar({EncodeDate(2024, 5, 1), tncfRescisao, EncodeDate(2024, 4, 1)});
    c->FcurFuncionario = Linha(11, {{9, 45}, {10, 45}});
    c->curSindicato->Edit();
    c->curSindicato->Fields(87)->SetAsInteger(caso.sindicatoProjeta);
    c->curSindicato->Post();
    Rescindir(EncodeDate(2024, 5, 10), {{40, caso.fimAntecipado}});
    calc->CalcularAvos13();
    EXPECT_EQ(calc->FAvos13, caso.avos13);
  }
}

TEST_F(Avos13, ContratoDeAulaBaixadoTerminaNaSuaDataFinal) {
  Preparar({EncodeDate(2024, 12, 1), tncfDecTerSal, EncodeDate(2020, 1, 6)});
  c->FUtilCalcProfNovo = true;
  calc->FCodigoProfTipoAula = 3;
  calc->FStatusTipoAula = 2;
  calc->FDataFinal = EncodeDate(2024, 8, 20);
  calc->CalcularAvos13();
  EXPECT_EQ(calc->FAvos13, 8);
  EXPECT_EQ(calc->FCompetenciaAvos13, Meses(1, 8));
}

// A sickness leave takes from the 13th only the days of the benefit (Lei
// 8.213/1991 art. 40): the employer's first 15 days are days of work (art. 60
// par. 3), and a month with 15 days of work or more gives its twelfth (Lei
// 4.090/1962 art. 1 par. 2). The leave as the guide enters it: situation 10
// (the employer's days, out of the leave cursor) and then situation 3 from
// the 16th day; or one row of situation 3 whose DIASLICMEDICA are the
// employer's days. The company has the situation 10 row that made the
// benefit's first month lose its days twice. December 2025, minDias 15.
TEST_F(Avos13, OAuxilioDoencaTiraSoOsSeusDiasUmaVez) {
  struct TCaso {
    const char* nome;
    int tipoCalc;
    bool porDia;
    std::vector<TAfast> afast;
    int avos13;
    pl::TDateTime demissao = 0;
  };
  const pl::TDateTime dez = EncodeDate(2025, 12, 1);
  const TCaso casos[] = {
      // From 08/10: 08-22/10 the employer's, the benefit 23/10-15/11:
      // October 31 - 9 = 22 days, November 30 - 15 = 15: both count.
      {"do dia 8, em dois registros",
       tncfDecTerSal,
       false,
       {{EncodeDate(2025, 10, 23), EncodeDate(2025, 11, 15), "03"}},
       12},
      {"do dia 8, num registro com os 15 dias da empresa",
       tncfDecTerSal,
       false,
       {{EncodeDate(2025, 10, 8), EncodeDate(2025, 11, 15), "03", false, 15}},
       12},
      // From 17/07: the benefit 01/08-10/08, August 31 - 10 = 21 days.
      {"do dia 17", tncfDecTerSal, false, {{EncodeDate(2025, 8, 1), EncodeDate(2025, 8, 10), "03"}}, 12},
      {"do dia 17, num registro",
       tncfDecTerSal,
       false,
       {{EncodeDate(2025, 7, 17), EncodeDate(2025, 8, 10), "03", false, 15}},
       12},
      // From 01/03: the benefit 16/03-31/05, March 31 - 16 = 15 days counts,
      // April and May none: 10.
      {"do dia 1", tncfDecTerSal, false, {{EncodeDate(2025, 3, 16), EncodeDate(2025, 5, 31), "03"}}, 10},
      // The benefit 23/10-20/11: November keeps 10 days and has no twelfth.
      {"um mes com menos de 15 dias de trabalho",
       tncfDecTerSal,
       false,
       {{EncodeDate(2025, 10, 23), EncodeDate(2025, 11, 20), "03"}},
       11},
      // AVOSUP15DIAS13 '1': the benefit's months keep their twelfths.
      {"situacao que mantem o avo",
       tncfDecTerSal,
       false,
       {{EncodeDate(2025, 3, 16), EncodeDate(2025, 5, 31), "03", true}},
       12},
      // A termination on 15/12 after the leave from 08/10: 12 twelfths.
      {"na rescisao de 15/12",
       tncfRescisao,
       false,
       {{EncodeDate(2025, 10, 8), EncodeDate(2025, 11, 15), "03", false, 15}},
       12,
       EncodeDate(2025, 12, 15)},
      // By day: 365 days less the 10 of the benefit, once.
      {"por dia, em dois registros",
       tncfDecTerSal,
       true,
       {{EncodeDate(2025, 8, 1), EncodeDate(2025, 8, 10), "03"}},
       355},
      {"por dia, num registro",
       tncfDecTerSal,
       true,
       {{EncodeDate(2025, 7, 17), EncodeDate(2025, 8, 10), "03", false, 15}},
       355},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    Preparar({k.demissao != 0 ? pl::StartOfTheMonth(k.demissao) : dez, k.tipoCalc, EncodeDate(2020, 1, 6), 15,
              12, 1, false, k.porDia, k.afast});
    c->FcurSituacao =
        Cursor({{"CODIGOSIT"}, {"C1"}, {"C2"}, {"C3"}, {"C4"}, {"C5"}}, {{10, 0, 0, 0, 0, 0}}, "CODIGOSIT");
    if (k.demissao != 0) {
      Rescindir(k.demissao, {});
      calc->CalcularAvos13(c->FDataDemFunc, c->FDataDemFunc);
    } else {
      calc->CalcularAvos13(0, 0);
    }
    EXPECT_EQ(calc->FAvos13, k.avos13);
  }
}

}  // namespace
