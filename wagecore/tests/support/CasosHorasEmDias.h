#pragma once
// Event hours shown as days against a database; shared by the Firebird and
// the PostgreSQL programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/TipoSituacaoEnum.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/services/hoursdays/HorasParaDia.h"
#include "wagecore/services/hoursdays/nMoxCalculoHorasEmDias.h"

namespace teste {

class TnMascaraTeste : public TmoxOMascEvento {
 public:
  std::string GetReferEventEx(int, int, int evento, double refer, bool) override {
    return "máscara " + std::to_string(evento) + ":" + std::to_string(static_cast<int>(refer));
  }
};

class CasosHorasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PGTOADMMENS, PGTODEMMENS, PAGAFASTMENSALISTA) VALUES (1, 2, 4, 2)");
    // 1 and 5 monthly, 2 hourly-paid, 3 admitted on 11/03/2025, 4 dismissed on 20/01/2025.
    Contrato(1, D(2020, 1, 1), pl::Variant::Null(), 1);
    Contrato(2, D(2020, 1, 1), pl::Variant::Null(), 5);
    Contrato(3, D(2025, 3, 11), pl::Variant::Null(), 1);
    Contrato(4, D(2020, 1, 1), D(2025, 1, 20), 1);
    Contrato(5, D(2020, 1, 1), pl::Variant::Null(), 1);
    for (auto [codigo, tipo] : {std::pair{1, "03"}, {2, "02"}, {3, "10"}, {4, "27"}, {5, "04"}})
      Sql("INSERT INTO SITUACAO (CODIGOSIT, TIPOSIT) VALUES (:C, :T)", {codigo, tipo});
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& s, std::initializer_list<pl::Variant> v = {}) {
    pl::ExecutarSQLDireto(s, v.size() ? pl::Variant(v) : pl::Variant());
  }
  static void Contrato(int c, pl::Variant adm, pl::Variant dem, int tipoSalario) {
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
        "VALUES (1, :C, :C, 1, :A, :D)",
        {c, adm, dem});
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES (1, :C, :A, 1, :T, 3000)",
        {c, adm, tipoSalario});
  }
  static void Afastamento(int contrato, pl::Variant inicio, int seq, int situacao, pl::Variant termino,
                          pl::Variant licMedica = pl::Variant::Null()) {
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
        "DIASLICMEDICA) VALUES (1, :F, :D, :S, :C, :T, :L)",
        {contrato, inicio, seq, situacao, termino, licMedica});
  }
  // The employee cursor of the competence on the contract's row.
  std::unique_ptr<pl::TnClientDataSet> Funcionario(int contrato, pl::TDateTime compet) {
    auto f = TnMoxCalculoHorasEmDiasUtil::BuscarFuncionario(1, compet);
    for (f->First(); !f->Eof(); f->Next())
      if (f->FieldByName("CODIGOFUNCCONTR")->AsInteger() == contrato) return f;
    ADD_FAILURE() << "contract " << contrato << " not in the cursor";
    return f;
  }
  std::string Afast(int contrato, const char* estrutura, pl::TDateTime compet, int opcao = -1) {
    auto f = Funcionario(contrato, compet);
    if (opcao < 0) opcao = TnMoxCalculoHorasEmDiasUtil::BuscarOpcaoDiasMesCfgEmpresaMOX(1);
    TnMoxCalculoHorasAfastamentoEmDias h(1, contrato, 50, opcao, 0, compet, estrutura, true,
                                         pl::StartOfTheMonth(compet), compet, f.get(), &mascara_);
    return h.FormatarHoraEmDia();
  }
  std::string Normal(int contrato, const char* estrutura, bool valida, double refer, double refMensal,
                     double refTrab, double carga, pl::TDateTime compet = pl::EncodeDate(2025, 3, 31)) {
    auto f = Funcionario(contrato, compet);
    TnMoxCalculoHorasNormalEmDias h(1, contrato, 60, compet, estrutura, valida, refer, refMensal, refTrab, carga,
                                    f.get(), &mascara_);
    return h.FormatarHoraEmDia();
  }

  TnMascaraTeste mascara_;
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosHorasEmDias, DiasDoMesPelaOpcao) {
  struct Caso {
    const char* oque;
    int contrato;
    pl::TDateTime compet;
    int opcao;
    const char* esperado;
  } casos[] = {
      {"option 4 in February", 1, pl::EncodeDate(2025, 2, 28), 4, "30 Dias"},
      {"option 4 in a 31-day month", 1, pl::EncodeDate(2025, 3, 31), 4, "31 Dias"},
      {"option 2 in February", 1, pl::EncodeDate(2025, 2, 28), 2, "28 Dias"},
      {"another option", 1, pl::EncodeDate(2025, 3, 31), 0, "30 Dias"},
      {"admission month: the admission option (2)", 3, pl::EncodeDate(2025, 3, 31), 0, "31 Dias"},
      {"dismissal month: the dismissal option (4)", 4, pl::EncodeDate(2025, 1, 31), 0, "31 Dias"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Afast(c.contrato, "01.01.01.01", c.compet, c.opcao), c.esperado) << c.oque;
  EXPECT_EQ(TnMoxCalculoHorasEmDiasUtil::BuscarOpcaoDiasMesCfgEmpresaMOX(1), 2);
  EXPECT_EQ(TnMoxCalculoHorasEmDiasUtil::BuscarOpcaoDiasMesCfgEmpresaMOX(9), 0);
}

TEST_P(CasosHorasEmDias, DiasTrabalhadosDescontamAfastamentos) {
  const pl::TDateTime marco = pl::EncodeDate(2025, 3, 31);
  Afastamento(1, D(2025, 3, 10), 1, 4, D(2025, 3, 14));  // a suspension does not count
  EXPECT_EQ(Afast(1, "01.01.01.01", marco), "31 Dias");
  Afastamento(1, D(2025, 3, 20), 1, 2, D(2025, 3, 29));  // vacation: 10 days
  EXPECT_EQ(Afast(1, "01.01.01.01", marco), "21 Dias");
  Afastamento(1, D(2025, 2, 20), 1, 1, pl::Variant::Null());  // open since February: the whole month
  EXPECT_EQ(Afast(1, "01.01.01.01", marco), "0 Dia");
}

TEST_P(CasosHorasEmDias, DiasDeAfastamento) {
  const pl::TDateTime marco = pl::EncodeDate(2025, 3, 31);
  Afastamento(1, D(2025, 3, 10), 1, 1, D(2025, 3, 12));        // sick pay "03": 3 days
  Afastamento(1, D(2025, 3, 20), 1, 2, D(2025, 3, 21));        // vacation, not selected
  EXPECT_EQ(Afast(1, "02.01.01.01", marco), "3 Dias");
  EXPECT_EQ(Afast(1, "03.01.01.01", marco), "2 Dias");
  EXPECT_EQ(Afast(1, "02.02.01.01", marco), "0 Dia");
  // Medical leave: its own type without medical days, and the medical days of
  // a sick-pay leave; a sick-pay leave without medical days does not count.
  Afastamento(5, D(2025, 3, 1), 1, 3, D(2025, 3, 1));
  Afastamento(5, D(2025, 3, 3), 1, 1, D(2025, 3, 4));
  Afastamento(5, D(2025, 3, 5), 1, 1, pl::Variant::Null(), 15);
  EXPECT_EQ(Afast(5, "02.05.01.01", marco), "16 Dias");
  // Sick pay after 15 medical days: the days after them, to the leave's end.
  Afastamento(3, D(2025, 3, 5), 1, 1, D(2025, 3, 25), 15);
  EXPECT_EQ(Afast(3, "02.01.01.01", marco), "6 Dias");
  // Medical days over before the month: the leave's days in the month.
  Afastamento(4, D(2024, 12, 1), 1, 1, D(2025, 1, 2), 5);
  EXPECT_EQ(Afast(4, "02.01.01.01", pl::EncodeDate(2025, 1, 31)), "2 Dias");
}

TEST_P(CasosHorasEmDias, HorasNormais) {
  struct Caso {
    const char* oque;
    int contrato;
    const char* estrutura;
    bool valida;
    double refer, refMensal, refTrab, carga;
    const char* esperado;
  } casos[] = {
      {"two days", 1, "01.01.01.01", true, 959, 0, 0, 480, "2 Dias"},
      {"one day", 1, "01.01.01.01", true, 479, 0, 0, 480, "1 Dia"},
      {"nothing", 1, "01.01.01.01", true, -1, 0, 0, 480, "0 Dia"},
      {"halves to even", 1, "01.01.01.01", true, 1199, 0, 0, 480, "2 Dias"},
      {"one decimal kept", 1, "05.10.01.01", true, 599, 0, 0, 480, "1,3 Dia"},
      {"by the monthly hours", 1, "01.01.01.01", true, 479, 13200, 9599, 480, "1 Dia"},
      {"admitted on the 11th: the admission month's days", 3, "01.01.01.01", true, 4799, 13200, 9599, 480,
       "10 Dias"},
      {"absence structure always in days", 1, "02.07.01.01", false, 959, 0, 0, 480, "2 Dias"},
      {"other structure: the event's mask", 1, "01.01.01.02", false, 959, 0, 0, 480, "máscara 60:959"},
      {"hourly-paid: the event's mask", 2, "01.01.01.01", true, 959, 0, 0, 480, "máscara 60:959"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Normal(c.contrato, c.estrutura, c.valida, c.refer, c.refMensal, c.refTrab, c.carga), c.esperado)
        << c.oque;
  try {
    Normal(1, "01.01.01.01", true, 959, 0, 0, 0);
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "Escala não configurada para Funcionário 1 Empresa 1");
  }
  // The event formatter of the payslips gives the text of an hourly-paid
  // contract's reference.
  auto f = Funcionario(2, pl::EncodeDate(2025, 3, 31));
  TmoxOMascEvento mascara;
  TnMoxCalculoHorasNormalEmDias h(1, 2, 60, pl::EncodeDate(2025, 3, 31), "01.01.01.01", true, 959, 0, 0, 480, f.get(),
                                  &mascara);
  EXPECT_EQ(h.FormatarHoraEmDia(), mascara.GetReferEventEx(1, 2, 60, 959, true));
}

TEST_P(CasosHorasEmDias, EscalaDoFuncionario) {
  Sql("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORDIARIA) VALUES (1, 480)");
  Sql("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORDIARIA) VALUES (2, 360)");
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 1)",
      {D(2024, 1, 1)});
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 2)",
      {D(2025, 3, 15)});
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 1)",
      {D(2025, 4, 1)});
  auto e = TnMoxCalculoHorasEmDiasUtil::BuscarEscalaFuncionario(1, pl::EncodeDate(2025, 3, 1));
  ASSERT_EQ(e->RecordCount(), 1);
  EXPECT_EQ(e->FieldByName("CODIGOESCALA")->AsInteger(), 2);
  EXPECT_EQ(e->FieldByName("CARGAHORDIARIA")->AsInteger(), 360);
  // The employee cursor leaves out those dismissed before the month.
  auto f = TnMoxCalculoHorasEmDiasUtil::BuscarFuncionario(1, pl::EncodeDate(2025, 3, 1));
  EXPECT_EQ(f->RecordCount(), 4);
}


// The payslip's days form: hours events in days (leave structures by the
// absences, other hours by the schedule's daily time), any other event and
// an hourly-paid employee by the event's mask.
TEST_P(CasosHorasEmDias, HorasParaDiaDoHolerite) {
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, REFEREVENTO) VALUES (50, 1)");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, REFEREVENTO) VALUES (70, 2)");
  Sql("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORDIARIA) VALUES (1, 480)");
  Sql("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORDIARIA) VALUES (2, 240)");
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 2)",
      {D(2020, 1, 1)});
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 1)",
      {D(2024, 1, 1)});
  Afastamento(1, D(2025, 3, 10), 1, 1, D(2025, 3, 12));
  TnHorasParaDia h("1", "", pl::EncodeDate(2025, 3, 31), &mascara_);
  const pl::TDateTime marco = pl::EncodeDate(2025, 3, 31);
  const struct {
    int contrato, evento;
    double refer;
    const char* estrutura;
    const char* esperado;
  } casos[] = {
      {1, 50, 2400, "01.01.01.01", "5 Dias"},   // 40 hours of 8-hour days
      {1, 50, 480, "01.01.01.01", "1 Dia"},
      {1, 50, 0, "02.01.01.01", "3 Dias"},      // sick pay: the leave's days
      {1, 70, 5, "01.01.02.01", "máscara 70:5"},
      {2, 50, 2400, "01.01.01.01", "máscara 50:2400"},  // hourly-paid
  };
  for (const auto& c : casos)
    EXPECT_EQ(h.GetReferEventMask(1, c.contrato, c.evento, marco, 1, 0, c.refer, c.estrutura), c.esperado)
        << c.contrato << " " << c.evento << " " << c.estrutura;
  // Without a schedule the normal-hours rule says so.
  EXPECT_THROW(h.GetReferEventMask(1, 5, 50, marco, 1, 0, 480, "01.01.01.01"), pl::Exception);
}

}  // namespace teste
