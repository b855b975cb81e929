// The plain refiner over datasets filled by hand: the lines of an employee,
// its pension, health-plan and INSS-memory detail lines and the teacher
// base-salary titles.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/screens/Painel.h"
#include "staffdesk/payslipcost/payslip/nMoxOConsultasHolerite.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"
#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"

namespace {

using pl::EncodeDate;
using pl::Variant;

std::unique_ptr<pl::TnClientDataSet> Tabela(
    std::initializer_list<std::pair<const char*, pl::TFieldType>> campos, const char* indice = "") {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tipo] : campos) ds->AddField(nome, tipo, tipo == pl::ftString ? 60 : 0);
  ds->CreateDataSet();
  if (*indice) ds->SetIndexFieldNames(indice);
  return ds;
}

constexpr auto I = pl::ftInteger;
constexpr auto F = pl::ftFloat;
constexpr auto S = pl::ftString;
constexpr auto D = pl::ftDate;

class RefinadorHolerite : public ::testing::Test {
 protected:
  void SetUp() override {
    painel_.Carregar(ItensPainelEnvelopePgto());
    param_.CarregarParametros(painel_);
    c_.cdsPrincipal = Tabela({{"CODIGOPERCALCULO", I},
                              {"CODIGOEMPRESA", I},
                              {"CODIGOESTAB", I},
                              {"CODIGOFUNCCONTR", I},
                              {"NOMEFUNC", S},
                              {"DATAINICIALFOLHA", D},
                              {"DATAFINALFOLHA", D},
                              {"EMITEENVEL", S}});
    c_.cdsEvento = Tabela({{"CODIGOPERCALCULO", I},
                           {"CODIGOEMPRESA", I},
                           {"CODIGOESTAB", I},
                           {"CODIGOFUNCCONTR", I},
                           {"CODIGOEVENTO", I},
                           {"REFEREVENTO", F},
                           {"VALOREVENTO", F},
                           {"DESCREVENTO", S},
                           {"TIPOEVENTO", I},
                           {"CODIGOESTRUT", S}},
                          "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;CODIGOEVENTO");
    const auto chave = {
        std::pair{"CODIGOPERCALCULO", I}, {"CODIGOEMPRESA", I}, {"CODIGOESTAB", I}, {"CODIGOFUNCCONTR", I}};
    c_.cdsEventoCalculoProf = Tabela(chave, "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
    c_.cdsEventoCalculoRateio = Tabela(chave, "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
    c_.cdsEventosTotalizadores = Tabela({{"CODIGOPERCALCULO", I},
                                         {"CODIGOEMPRESA", I},
                                         {"CODIGOESTAB", I},
                                         {"CODIGOFUNCCONTR", I},
                                         {"CODIGOOUTEMP", I}});
    c_.cdsTotalizadoresCalculoRateio = Tabela(chave);
    c_.cdsEventosDissidio = Tabela({{"CODIGOEMPRESA", I}, {"CODIGOFUNCCONTR", I}});
    c_.cdsFuncContratoProf = Tabela({{"CODIGOPERCALCULO", I},
                                     {"CODIGOEMPRESA", I},
                                     {"CODIGOFUNCCONTR", I},
                                     {"CODIGOPROFTIPOAULA", I},
                                     {"DESCRPROFTIPOAULA", S},
                                     {"INDICESEMANAL", F},
                                     {"INDICEDSR", F},
                                     {"VALORAULA", F}},
                                    "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA");
    c_.cdsPensaoJudicial = Tabela({{"CODIGOEMPRESA", I},
                                   {"CODIGOFUNCCONTR", I},
                                   {"CODIGOESTRUT", S},
                                   {"DATAINICIALFERIAS", D},
                                   {"DATAFINALFERIAS", D},
                                   {"DATAABONO", D},
                                   {"NOMEBENEF", S},
                                   {"PERCVALOR", F},
                                   {"TIPOPGTO", I},
                                   {"VALOR", F},
                                   {"DIASFERIAS", F},
                                   {"DIASABONO", F}},
                                  "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
    c_.cdsReciboFeriasDiasDesconsiderar =
        Tabela({{"CODIGOEMPRESA", I}, {"CODIGOFUNCCONTR", I}, {"DATAINICIALFERIAS", D}, {"DATA", D}},
               "CODIGOEMPRESA;CODIGOFUNCCONTR");
    c_.cdsPlanoSaude = Tabela({{"CODIGOEMPRESA", I},
                               {"CODIGOFUNCCONTR", I},
                               {"TIPODESPESA", I},
                               {"NOMEBENEF", S},
                               {"NOMEOUTEMP", S},
                               {"DATAINICIALFERIAS", D},
                               {"DATAFINALFERIAS", D},
                               {"DATAABONO", D},
                               {"DIASFERIAS", F},
                               {"DIASABONO", F},
                               {"VALOR", F},
                               {"VALORBENFEMP", F}});
    c_.cdsMemoriaCalculo = Tabela(
        {{"CODIGOEMPRESA", I}, {"CODIGOFUNCCONTR", I}, {"CODIGOEVENTO", I}, {"SEQ", I}, {"DESCFORMULA", S}});
    c_.cdsPrincipal->AppendRecord({Variant(1), Variant(1), Variant(1), Variant(7), Variant("Ana"),
                                   Variant::FromDate(EncodeDate(2024, 7, 1)),
                                   Variant::FromDate(EncodeDate(2024, 7, 31)), Variant("1")});
  }

  void Evento(int codigo, const char* estrutura, int tipo, double valor, double refer = 0) {
    c_.cdsEvento->AppendRecord({Variant(1), Variant(1), Variant(1), Variant(7), Variant(codigo),
                                Variant(refer), Variant(valor), Variant("Evento " + std::to_string(codigo)),
                                Variant(tipo), Variant(estrutura)});
  }

  // The refined lines of the employee: description|reference|value.
  std::vector<std::string> Refinar() {
    TnMoxListaFuncionariosHolerite funcs;
    c_.CriarFuncionarios(funcs);
    TnMoxRefinaDadosHoleriteSemQuebras r;
    r.Configurar(param_, c_);
    r.ProcessarDadosFuncionario(*funcs.at(0));
    std::vector<std::string> linhas;
    for (const auto& e : funcs[0]->ListaEventos())
      linhas.push_back(e->Descricao + "|" + e->Referencia + "|" + pl::FormatFloat("0.00", e->Valor));
    // The datasets are free again.
    EXPECT_FALSE(c_.cdsEvento->IsRanged());
    return linhas;
  }

  pl::TnpqDovodOroza painel_;
  TnMoxOParamEnvelopePgto param_;
  TnMoxOConsultasHolerite c_;
};

TEST_F(RefinadorHolerite, SemDetalhesUmaLinhaPorEventoNaOrdem) {
  Evento(10, "01.01.01.01", 1, 3000, 30);
  Evento(300, "97.02.02", 3, 450);
  Evento(410, "97.09.01", 3, 300, 30);
  // Another employee's row stays out.
  c_.cdsEvento->AppendRecord({Variant(1), Variant(1), Variant(1), Variant(8), Variant(10), Variant(0),
                              Variant(99.0), Variant("Outro"), Variant(1), Variant("01.01.01.01")});
  EXPECT_EQ(Refinar(), (std::vector<std::string>{"Evento 10|30|3000,00", "Evento 300|0|450,00",
                                                 "Evento 410|30|300,00"}));
}

TEST_F(RefinadorHolerite, SalarioBaseDoProfessor) {
  Evento(10, "01.01.01.01", 1, 3000);
  c_.cdsFuncContratoProf->AppendRecord({Variant(1), Variant(1), Variant(7), Variant(2),
                                        Variant("Ensino médio"), Variant(4.5), Variant(0.75), Variant(25.5)});
  painel_.Param("pDetelharSalBase").SetValue("1");
  EXPECT_EQ(Refinar(), (std::vector<std::string>{
                           "Evento 10|0|3000,00", "Salário Base Professor||0,00",
                           "    Ensino médio (Valor Hora R$ 25,50) - Índice Semanal + DSR: 5,25||0,00"}));
  painel_.Param("pDetelharSalBase").SetValue("3");
  EXPECT_EQ(Refinar(), (std::vector<std::string>{"Evento 10|0|3000,00"}));
}

TEST_F(RefinadorHolerite, PensaoPercentualOuValorFixo) {
  painel_.Param("pPensaoJudicial").SetValue("1");
  Evento(300, "97.02.02", 3, 450);
  Evento(301, "97.02.01", 3, 600);
  auto& p = *c_.cdsPensaoJudicial;
  p.AppendRecord({Variant(1), Variant(7), Variant("97.02.02"), Variant(), Variant(), Variant(),
                  Variant("Filha"), Variant(30.0), Variant(1), Variant(450.0), Variant(), Variant()});
  // A vacation pension of 600 for 30 days, 10 of them in July.
  p.AppendRecord({Variant(1), Variant(7), Variant("97.02.01"), Variant::FromDate(EncodeDate(2024, 7, 22)),
                  Variant::FromDate(EncodeDate(2024, 8, 20)), Variant(), Variant("Filho"), Variant(0.0),
                  Variant(2), Variant(600.0), Variant(30.0), Variant(0.0)});
  EXPECT_EQ(Refinar(), (std::vector<std::string>{"Evento 300|0|450,00", "Filha|30%|450,00",
                                                 "Evento 301|0|600,00", "Filho|Vlr fixo|200,00"}));
}

TEST_F(RefinadorHolerite, PlanoDeSaudeDeFeriasUltimaParcelaFechaOValor) {
  painel_.Param("pPlanoSaude").SetValue("2");
  Evento(412, "97.09.04", 3, 100, 10);
  const pl::TDateTime ini = EncodeDate(2024, 7, 10), fim = EncodeDate(2024, 7, 19);
  for (const char* nome : {"Ana", "Caio", "Eva"})
    c_.cdsPlanoSaude->AppendRecord({Variant(1), Variant(7), Variant(1), Variant(nome), Variant("Operadora"),
                                    Variant::FromDate(ini), Variant::FromDate(fim), Variant(), Variant(10.0),
                                    Variant(0.0), Variant(33.33), Variant(0.0)});
  // A monthly row under a vacation structure is no beneficiary of it.
  c_.cdsPlanoSaude->AppendRecord({Variant(1), Variant(7), Variant(1), Variant("Mensal"), Variant("Operadora"),
                                  Variant(), Variant(), Variant(), Variant(), Variant(), Variant(50.0),
                                  Variant(0.0)});
  EXPECT_EQ(Refinar(), (std::vector<std::string>{"Evento 412|10|100,00", " 1 - Ana|10 Dias|33,33",
                                                 " 2 - Caio|10 Dias|33,33", " 3 - Eva|10 Dias|33,33"}));
  // The same rows with the monthly one first: the last vacation share closes
  // the event's value.
  c_.cdsPlanoSaude->First();
  c_.cdsPlanoSaude->Last();
  c_.cdsPlanoSaude->Delete();
  EXPECT_EQ(Refinar().back(), " 3 - Eva|10 Dias|33,34");
}

TEST_F(RefinadorHolerite, FeriasSemDiasNaoFalha) {
  painel_.Param("pPlanoSaude").SetValue("2");
  Evento(412, "97.09.04", 3, 100, 10);
  // No vacation days and no end: D is 0 and the share 0 through Dividir.
  c_.cdsPlanoSaude->AppendRecord({Variant(1), Variant(7), Variant(1), Variant("Ana"), Variant("Operadora"),
                                  Variant::FromDate(EncodeDate(2024, 7, 10)), Variant(), Variant(),
                                  Variant(0.0), Variant(0.0), Variant(33.33), Variant(0.0)});
  const auto linhas = Refinar();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[1], " 1 - Ana|0 Dia|100,00");
}

TEST_F(RefinadorHolerite, MemoriaDoINSS) {
  Evento(9001, "98.02.01", 5, 0);
  c_.cdsMemoriaCalculo->AppendRecord(
      {Variant(1), Variant(7), Variant(9001), Variant(2), Variant("Faixa 2: 7,5%")});
  c_.cdsMemoriaCalculo->AppendRecord(
      {Variant(1), Variant(7), Variant(9001), Variant(1), Variant("Faixa 1: 7,5%")});
  c_.cdsMemoriaCalculo->AppendRecord(
      {Variant(1), Variant(7), Variant(9002), Variant(1), Variant("Outro evento")});
  EXPECT_EQ(Refinar().size(), 1u);
  painel_.Param("pDetalharINSS").SetValue("1");
  EXPECT_EQ(Refinar(),
            (std::vector<std::string>{"Evento 9001|0|0,00", "Faixa 1: 7,5%||0,00", "Faixa 2: 7,5%||0,00"}));
}

}  // namespace
