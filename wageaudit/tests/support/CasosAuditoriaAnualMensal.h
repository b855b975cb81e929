/*
 * Fills a small payroll, runs audits created by class name and compares whole lists of findings,
 * so company, group, message and order are checked together. Achados does the run and copies the
 * findings into TAchado values, while Parametros builds the selection an audit takes. The tests
 * add their own rows to the common ones before the run, often with entries that must not be
 * reported, and the expected list shows which ones count. Rows go through the connection that
 * SetUp opens and TearDown closes.
 */
#pragma once
// The annual audits (710 RAIS, 721 and 722 alimony payments to third
// parties) and the monthly calculation audits (605, 610, 1010) over company
// 1 with contracts 1, 2 and 3 admitted on 01/01/2020 and the monthly periods
// 1 to 3 of January to March 2024.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/framework/nMoxAuditores.h"
#include "wageaudit/framework/nMoxAuditoria.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Gives each test its own database. The suite is parameterized by connection type, and where no
// database is configured SetUp skips the test and leaves db_ null, which TearDown accepts.
class CasosAuditoriaAnualMensal : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.Empresa({1, "Alfa", 1, "11111111000191"});
    for (int contrato : {1, 2, 3}) {
      TContratoTeste c;
      c.Contrato = contrato;
      fab_.Contrato(c);
    }
    // The period code equals the month, so Calculado(1, 3) means contract 1 calculated in March
    // 2024.
    for (int mes : {1, 2, 3}) {
      TPeriodoTeste p;
      p.Codigo = mes;
      p.Compet = pl::EncodeDate(2024, mes, 1);
      fab_.Periodo(p);
    }
  }
  void TearDown() override {
    // Closes the connection before the database object is released; keep this order.
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  static pl::Variant Data(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  // The contract comes first and the company last, unlike the Calculado of
  // CasosAuditoria13Salario. All three are integers, so swapped arguments would compile and write
  // the wrong row.
  static void Calculado(int contrato, int periodo, int empresa = 1) {
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "
        "VALUES (:E, :F, :P, :D)",
        pl::VarArrayOf({empresa, contrato, periodo, Data(2020, 1, 1)}));
  }
  // The establishments come before the calculation type and the companies, so a test that changes
  // only the companies has to pass "" and 0 first. The type stays 0 unless a test gives one.
  static std::unique_ptr<pl::TParams> Parametros(pl::TDateTime ini, pl::TDateTime fin, const std::string& filiais = "",
                                                 int tipoCalc = 0, const std::string& empresas = "1") {
    TnMoxAuditoria run;
    run.Empresas = empresas;
    run.Filiais = filiais;
    run.CompetIni = ini;
    run.CompetFin = fin;
    run.CodigoTipoCalc = tipoCalc;
    return run.Pegarparametros();
  }
  // A finding reduced to the values the tests compare. The defaulted comparison covers every
  // field, including one added later, but the output operator, which Google Test uses to print a
  // mismatch, has to be extended by hand.
  struct TAchado {
    int empresa, grupo;
    std::string mensagem;
    bool operator==(const TAchado&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const TAchado& a) {
      return o << a.empresa << " " << a.grupo << " [" << a.mensagem << "]";
    }
  };
  // Runs the audit and copies its findings in their order. The group is read through a cast to a
  // reference, so a finding of another type throws std::bad_cast.
  static std::vector<TAchado> Achados(IAuditoria& a, const pl::TParams& p) {
    a.Executar(p);
    std::vector<TAchado> r;
    for (const auto& f : a.Resultados())
      r.push_back({f->CodigoEmpresa(), dynamic_cast<const TnMoxAuditoriaResult&>(*f).Grupo(), f->Resultado()});
    return r;
  }
  // The audit is destroyed on return, so only the copied values survive. A test that also needs
  // the record key or the description creates the audit itself and calls the other overload.
  static std::vector<TAchado> Achados(const std::string& classe, const pl::TParams& p) {
    auto a = CriarAuditoria(classe);
    return Achados(*a, p);
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

// ---- 605 and 610 ----------------------------------------------------------------------------------

TEST_P(CasosAuditoriaAnualMensal, SemCalculoMensalSomenteAPartirDaAdmissao) {
  // Contract 1 calculated in January and March; contract 2 admitted on
  // 15/02/2024 and never calculated; contract 3 dismissed.
  Calculado(1, 1);
  // Leaves February as the only month without a calculation for contract 1.
  Calculado(1, 3);
  // No company is given in the condition, which is enough while company 1 is the only one in the
  // database.
  Sql("UPDATE FUNCCONTRATO SET DATAADM = :D WHERE CODIGOFUNCCONTR = 2", Data(2024, 2, 15));
  Sql("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCCONTR = 3", Data(2023, 12, 31));
  const std::string texto = " - Não foi encontrado cálculo mensal na competência ";
  const auto p = Parametros(pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 3, 1));
  // Contract 2 is missing in February although admitted only on the 15th, so the month of
  // admission counts, while January does not. Contract 3, dismissed on 31/12/2023, is not listed
  // although it has no calculation. The findings come by contract and then by competence.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculoMensalSemMovto", *p),
            (std::vector<TAchado>{
                {1, 0, "Empresa: 1 - Funcionário: 1 - Funcionário 1 - Admitido em: 01/01/2020" + texto + "02/2024."},
                {1, 0, "Empresa: 1 - Funcionário: 2 - Funcionário 2 - Admitido em: 15/02/2024" + texto + "02/2024."},
                {1, 0, "Empresa: 1 - Funcionário: 2 - Funcionário 2 - Admitido em: 15/02/2024" + texto + "03/2024."}}));
  auto a = CriarAuditoria("TnMoxAuditoriaCalculoMensalSemMovto");
  EXPECT_EQ(a->Descricao(), "Cálculo Mensal - Funcionário sem Movimento ");
  EXPECT_EQ(Achados(*a, *p).size(), 3u);
  // The key has two parts, the same for the findings of one contract in different months or not;
  // only its size is checked here.
  EXPECT_EQ(a->Resultados()[0]->ChaveRegistro().size(), 2u);
  // Another establishment selected: nobody.
  EXPECT_TRUE(Achados("TnMoxAuditoriaCalculoMensalSemMovto",
                      *Parametros(pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 3, 1), "2"))
                  .empty());
}

// The unit is the leave and not the month: contract 1 has two leaves in February and gets the same
// message twice. A leave counts only if its start and end both lie in the payroll month, limits
// included, so 1 to 31 March of contract 2 is reported. Contract 3 was never calculated, but its
// leave without an end date gives nothing.
TEST_P(CasosAuditoriaAnualMensal, AfastadoSemCalculoUmaVezPorAfastamentoDentroDoPeriodo) {
  Calculado(1, 1);
  Calculado(2, 1);
  Calculado(2, 2);
  struct Afastamento {
    int contrato;
    pl::Variant inicio, fim;
  };
  for (const Afastamento& a : std::vector<Afastamento>{
           {1, Data(2024, 1, 5), Data(2024, 1, 10)},   // calculated in January
           {1, Data(2024, 2, 5), Data(2024, 2, 10)},   // two leaves in February
           {1, Data(2024, 2, 15), Data(2024, 2, 20)},
           {1, Data(2024, 3, 25), Data(2024, 4, 5)},   // ends after March's payroll
           {3, Data(2024, 3, 5), pl::Variant::Null()}, // no end date
           {2, Data(2024, 3, 1), Data(2024, 3, 31)}}) {  // the whole of March
    // SEQ and the situation are the same in every row; the leaves of contract 1 differ by their
    // start date.
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
        "VALUES (1, :F, :I, 1, 3, :T)",
        pl::VarArrayOf({a.contrato, a.inicio, a.fim}));
  }
  const std::string texto = " - Em afastamento, não foi encontrado cálculo mensal na competência ";
  const std::string f1 = "Empresa: 1 - Funcionário: 1 - Funcionário 1 - Admitido em: 01/01/2020";
  EXPECT_EQ(Achados("TnMoxAuditoriaAfastadoSemMovto", *Parametros(pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 3, 1))),
            (std::vector<TAchado>{
                {1, 0, f1 + texto + "02/2024."},
                {1, 0, f1 + texto + "02/2024."},
                {1, 0, "Empresa: 1 - Funcionário: 2 - Funcionário 2 - Admitido em: 01/01/2020" + texto + "03/2024."}}));
}

// ---- 1010 ---------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaAnualMensal, PorteRegimeOuGPSAlteradosDentroDasCompetencias) {
  // Companies 2 to 4 join company 1, so that each one can stand for a different history of
  // options.
  for (int empresa : {2, 3, 4})
    fab_.Empresa({empresa, "Empresa " + std::to_string(empresa), 1, std::to_string(empresa) + "2345678000195"});
  struct Opcao {
    int empresa;
    pl::Variant data;
    int porte, regime;
  };
  // An option is reported when size or regime differs from the one before it. Company 2 repeats 1
  // and 1 in February, which is no change, and then goes from regime 1 to 0 on 31 March, which is.
  // Company 3 has no earlier option to compare with, and company 4 changes only in April.
  for (const Opcao& o : std::vector<Opcao>{
           {1, Data(2023, 6, 1), 1, 0}, {1, Data(2024, 2, 10), 2, 0},  // size changed
           {2, Data(2023, 1, 1), 1, 1}, {2, Data(2024, 2, 1), 1, 1},   // the same again
           {2, Data(2024, 3, 31), 1, 0},                               // regime changed
           {3, Data(2024, 2, 1), 3, 0},                                // nothing before
           {4, Data(2022, 1, 1), 1, 0}, {4, Data(2024, 4, 1), 2, 0}}) {  // after the range
    Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, REGIMESSIMPLES) VALUES (:E, :D, :P, :R)",
        pl::VarArrayOf({o.empresa, o.data, o.porte, o.regime}));
  }
  struct Gps {
    int empresa, tabela;
    pl::Variant data;
  };
  // Here a new date within the range is enough, provided the company has an earlier one. Company 1
  // has two such dates, in tables 1 and 2, and gets a single finding; company 3 has nothing
  // earlier and gets none.
  for (const Gps& g : std::vector<Gps>{{1, 1, Data(2023, 1, 1)},
                                       {1, 1, Data(2024, 3, 1)},
                                       {1, 2, Data(2024, 2, 1)},   // twice in the range: once
                                       {3, 1, Data(2024, 2, 1)}}) {  // nothing before
    Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL) VALUES (:E, :T, :D)",
        pl::VarArrayOf({g.empresa, g.tabela, g.data}));
  }
  const std::string texto =
      " - Existem datas de alterações no Porte Empresa ou GPS dentro das competências da folha complementar. É "
      "necessário avaliar se houve alteração de percentuais nestas tabelas e incluir períodos agrupadores que "
      "compreendam estas alterações.";
  // The limits 15/02 and 15/03 are widened to whole months: the change of 10/02 in company 1 and
  // that of 31/03 in company 2 both count, and 01/04 in company 4 does not. The option findings
  // come first and the GPS one after them, which is why company 1 appears at both ends of the
  // list.
  EXPECT_EQ(Achados("TnMoxAuditoriaRegimePorteAliquota",
                    *Parametros(pl::EncodeDate(2024, 2, 15), pl::EncodeDate(2024, 3, 15), "", 0, "1..4")),
            (std::vector<TAchado>{{1, 0, "Empresa: 0001" + texto},
                                  {2, 0, "Empresa: 0002" + texto},
                                  {1, 0, "Empresa: 0001" + texto}}));
  // Only the selected companies.
  EXPECT_EQ(Achados("TnMoxAuditoriaRegimePorteAliquota",
                    *Parametros(pl::EncodeDate(2024, 2, 1), pl::EncodeDate(2024, 3, 1), "", 0, "2"))
                .size(),
            1u);
}

// ---- 710 ---------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaAnualMensal, RAISRateiosHistoricosERegistrosDuplicados) {
  TContratoTeste c4;
  c4.Contrato = 4;
  fab_.Contrato(c4);
  // All four contracts are calculated in January, so the differences in the result come from the
  // rows below and not from a missing calculation.
  for (int contrato : {1, 2, 3, 4}) Calculado(contrato, 1);
  // February is outside the range used below. It gives contract 1 a month that must not be
  // reported.
  Calculado(1, 2);
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 4, 1)");
  // Contract 1 apportioned in January without a history there; contract 2
  // apportioned with the history; contract 3 admitted by transfer in
  // January; contract 4 with neither.
  for (int contrato : {1, 2})
    Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOOUTEMP, CODIGOCENTROCUSTO) VALUES (1, :F, 1, 1, 1, 4, 100)",
        pl::Variant(contrato));
  // The history runs from 01/01/2023 to 31/12/2024 and so covers the whole of January, with the
  // same CODIGOOUTEMP 4 as the apportionment. That agreement keeps contract 2 out of the findings.
  Sql("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP) "
      "VALUES (1, 2, :I, :F, 4)",
      pl::VarArrayOf({Data(2023, 1, 1), Data(2024, 12, 31)}));
  // The transfer on 10/01/2024 falls inside January, which is enough for contract 3 to need
  // neither apportionment nor history.
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOADMRAIS) "
      "VALUES (1, 3, :D, 1, 3)",
      Data(2024, 1, 10));
  // RAIS: contract 1 twice in 2023, contract 2 twice in 2024, contract 3
  // twice in 2023 but dismissed once.
  struct Rais {
    int ano, contrato, seq;
    pl::Variant deslig;
  };
  // One establishment record per base year, with the registration number of company 1. The
  // employee records below repeat its year, number and prefix.
  for (int ano : {2023, 2024})
    Sql("INSERT INTO RAISREG1 (ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB) VALUES (:A, 1, 11111111000191, '00')",
        pl::Variant(ano));
  // Two records of one contract in a year are reported only if neither has a dismissal date.
  // Contract 3 has one dated 30/06/2023 and is left out; contract 2 has its pair in 2024, which
  // this range does not reach.
  for (const Rais& r : std::vector<Rais>{{2023, 1, 1, pl::Variant::Null()},
                                         {2023, 1, 2, pl::Variant::Null()},
                                         {2024, 2, 1, pl::Variant::Null()},
                                         {2024, 2, 2, pl::Variant::Null()},
                                         {2023, 3, 1, pl::Variant::Null()},
                                         {2023, 3, 2, Data(2023, 6, 30)}})
    Sql("INSERT INTO RAISREG2 (ANOBASE, CODIGOEMPRESA, INSCRESTAB, PREFIXOESTAB, CODIGOFUNCCONTR, SEQ, DATADESLIG) "
        "VALUES (:A, 1, 11111111000191, '00', :F, :S, :D)",
        pl::VarArrayOf({r.ano, r.contrato, r.seq, r.deslig}));
  // December 2023 to January 2024: January's payroll and the RAIS of 2023.
  const std::vector<TAchado> esperado = {
      {1, 0,
       "Empresa: 1 Funcionário: 1. No Período 01/01/2024 a 31/01/2024. Não possui histórico de Local/Filiais, ou as "
       "informações em relação a Rateio estão divergente com os histórico de Local/Filiais."},
      {1, 1,
       "Empresa: 1 Funcionário: 4. No Período 01/01/2024 a 31/01/2024. Não possui histórico de Local/Filiais e "
       "informações em relação a Rateio"},
      {1, 2,
       "Empresa: 1 Funcionário: 1 Prefixo: 00, possui mais de um registro e ambos não tem data de desligamento "
       "informada, favor revisar os rateios."}};
  // The group tells the three kinds apart: 0 for an apportionment that does not match the history,
  // 1 for a contract with neither, 2 for repeated RAIS records. Contracts 2 and 3 must not appear.
  // The list is compared in order, group by group.
  EXPECT_EQ(Achados("TnMoxAuditoriaRAIS", *Parametros(pl::EncodeDate(2023, 12, 1), pl::EncodeDate(2024, 1, 1))),
            esperado);
  // Another calculation type keeps only the RAIS records.
  EXPECT_EQ(Achados("TnMoxAuditoriaRAIS", *Parametros(pl::EncodeDate(2023, 12, 1), pl::EncodeDate(2024, 1, 1), "", 21)),
            std::vector<TAchado>{esperado[2]});
}

// ---- 721 and 722 --------------------------------------------------------------------------------

TEST_P(CasosAuditoriaAnualMensal, PagamentosDePensaoDeTerceiros) {
  for (int terceiro : {1, 2, 3})
    Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (:T, :N)",
        pl::VarArrayOf({terceiro, "Terceiro " + std::to_string(terceiro)}));
  struct Pagamento {
    int terceiro;
    pl::Variant compet;
    int seq;
    double pensao;
  };
  for (const Pagamento& p : std::vector<Pagamento>{{1, Data(2024, 3, 1), 1, 50},
                                                   {1, Data(2024, 3, 1), 2, 0},   // no alimony on it
                                                   {1, Data(2024, 5, 1), 1, 50},  // outside the range
                                                   {2, Data(2024, 3, 1), 1, 70},
                                                   {3, Data(2024, 3, 1), 1, 80}}) {
    // The payment date repeats the competence: :C appears twice in the text and takes one value.
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, DATAPGTO) VALUES (1, :T, :C, :S, :C)",
        pl::VarArrayOf({p.terceiro, p.compet, p.seq}));
    // The alimony of the payment is the value of this service. A value of 0, as in the second
    // payment of provider 1, means that the payment has none and must not be reported.
    Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
        "VALUES (1, :T, :C, :S, 9053, :V)",
        pl::VarArrayOf({p.terceiro, p.compet, p.seq, p.pensao}));
  }
  // Providers 2 and 3 have their beneficiary; only provider 3's payment has
  // the alimony calculated. Provider 1's beneficiary ended before.
  for (auto [terceiro, fim] : std::vector<std::pair<int, pl::Variant>>{
           {1, Data(2023, 12, 31)}, {2, pl::Variant::Null()}, {3, pl::Variant::Null()}})
    Sql("INSERT INTO PENSAOJUDTERC (CODIGOEMPRESA, CODIGOTERC, CODIGOBENEF, DATAINICIAL, DATAFINAL, NOMEBENEF) "
        "VALUES (1, :T, 1, :I, :F, 'Beneficiado')",
        pl::VarArrayOf({terceiro, Data(2023, 1, 1), fim}));
  // Company, provider, competence and payment number have to match those of the payment of
  // provider 3. This row is what keeps that payment out of the second audit's findings.
  Sql("INSERT INTO CALCULOPENSAOTERC (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQTERCEIROPGTO, CODIGOBENEF, SEQ, VALOR) "
      "VALUES (1, 3, :C, 1, 1, 1, 80)",
      Data(2024, 3, 1));
  const auto p = Parametros(pl::EncodeDate(2024, 2, 10), pl::EncodeDate(2024, 4, 10));
  // The beneficiary of provider 1 ended on 31/12/2023, before the competence of March 2024, so it
  // does not count as registered. The payment of May is outside the range and gives nothing.
  EXPECT_EQ(Achados("TnMoxAuditoriaValorPensaTerceiroPgtoComCadastroBeneficiado", *p),
            (std::vector<TAchado>{{1, 0,
                                   "Empresa: 1 - Terceiro: 1 - Terceiro 1, Compet: 01/03/2024, Seq: 1. Pagamento de "
                                   "Terceiro com Pensão Judicial sem o vínculo do Cadastro do Beneficiado."}}));
  auto a = CriarAuditoria("TnMoxAuditoriaValorPensaoTercPgtoComCadastroBeneficiadoXCalculoPensao");
  // Provider 1 has no calculation either but is not listed here: without a valid beneficiary the
  // payment belongs to the first audit. Only provider 2, with a beneficiary and no calculation, is
  // left.
  EXPECT_EQ(Achados(*a, *p),
            (std::vector<TAchado>{{1, 0,
                                   "Empresa: 1 - Terceiro: 2 - Terceiro 2, Compet: 01/03/2024, Seq: 1. Pagamento de "
                                   "Terceiro com Pensão Judicial sem o Cálculo da Pensão Judicial de Terceiro "
                                   "Informado."}}));
  const TnVariantArray& chave = a->Resultados()[0]->ChaveRegistro();
  // Stops the test if the key is shorter, before the positions below are read. After the first
  // part come the provider, the competence and the number of the payment.
  ASSERT_EQ(chave.size(), 4u);
  EXPECT_EQ(chave[1].AsInteger(), 2);
  EXPECT_EQ(chave[2].AsDateTime(), pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(chave[3].AsInteger(), 1);
  // A company selection that is not a list of numbers has to end in an exception and not reach the
  // query as a condition.
  EXPECT_THROW(Achados("TnMoxAuditoriaValorPensaTerceiroPgtoComCadastroBeneficiado",
                       *Parametros(pl::EncodeDate(2024, 2, 10), pl::EncodeDate(2024, 4, 10), "", 0, "1 OR 1=1")),
               pl::Exception);
}

}  // namespace teste
