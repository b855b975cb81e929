/*
 * Runs the admission checks of TnValidacoesContratoVerdeAmarelo against a test database, once for
 * each connection type passed as the test parameter. SetUp creates the companies, contract types
 * and dismissal causes; each test then adds people and contracts, builds a validator with Nova and
 * compares what the checks return, ask or throw. Questions to the user are answered from a single
 * shared store of dialog answers, so an answer has to be registered before the check that asks for
 * it. That store is cleared around each test, and between steps where an old answer could hide a
 * question.
 */
#pragma once
// Admission checks of the Verde Amarelo modality against a person's other
// contracts, run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/services/nMoxSqlVerdeAmarelo.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

namespace teste {

class CasosVerdeAmareloAdmissao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // The skip returns from SetUp at once, so nothing below runs with a null db_. gtest still
    // calls TearDown afterwards, which is why TearDown must not use the database.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::ExecutarSQLDireto("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'ALFA')");
    pl::ExecutarSQLDireto("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'BETA')");
    // Contract types by their eSocial category (the code is the category).
    for (int cat : {101, 103, 104, 107, 111, 701, 702, 741, 901})
      pl::ExecutarSQLDireto("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CATEGESOCIAL) values (:C, :C2)",
                            pl::VarArrayOf({cat, cat}));
    // Contrato refers to these two rows through `causa`. Contracts 15 and 16 below use cause 1 to
    // count as migrated, and contract 17 uses cause 2 as the ending of an experience contract.
    pl::ExecutarSQLDireto("insert into CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) values (1, '36')");
    pl::ExecutarSQLDireto("insert into CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) values (2, '03')");
  }
  void TearDown() override { pl::TnRespostasDialogo::Instancia().Limpar(); }

  // A person (code = contract of the first call) with the CPF and birth date.
  void Pessoa(int codigo, const std::string& cpf, pl::TDateTime nascimento = pl::EncodeDate(2000, 5, 10)) {
    // The CPF is stored on the person only. Contracts carry the person's code, so two contracts
    // belong to one CPF when they share `codigo`.
    pl::ExecutarSQLDireto(
        "insert into FUNCPESSOA (CODIGOFUNCPESSOA, CPFFUNC, DATANASC) values (:P, :C, :D)",
        pl::VarArrayOf({codigo, cpf, pl::Variant::FromDate(nascimento)}));
  }
  // Tests fill this by position, so the member order is part of its use. {2, 15, 1, 101, D(2020,
  // 12, 1), 0, 45, 0, 1} is company 2, contract 15, person 1, category 101, still open, 45 days of
  // experience without extension, cause 1.
  struct TContrato {
    int empresa, contrato, pessoa, categoria;
    pl::TDateTime adm, dem = 0;
    int diasExp = 0, diasProrrog = 0;
    int causa = 0;  // the last termination's cause, when any
  };
  // The category fills both the contract type and the eSocial category columns, which works
  // because SetUp gives each contract type its category as code. A `dem` of 0 is stored as NULL,
  // an open contract.
  void Contrato(const TContrato& c) {
    pl::ExecutarSQLDireto(
        "insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "DATADEM, CATEGESOCIAL, DIACONTREXP, DIAPRORROGCONTREXP) values (:E, :C, :P, :T, :A, :D, :CAT, :X, :Y)",
        pl::VarArrayOf({c.empresa, c.contrato, c.pessoa, c.categoria, pl::Variant::FromDate(c.adm),
                        c.dem ? pl::Variant::FromDate(c.dem) : pl::Variant::Null(), c.categoria, c.diasExp,
                        c.diasProrrog}));
    // The termination row depends on the cause alone, not on the ending date. Contract 13 below
    // has a date and no row, while 15 and 16 have a row and no date.
    if (c.causa)
      pl::ExecutarSQLDireto(
          "insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOCAUSA) "
          "values (:E, :C, 0, 1, :K)",
          pl::VarArrayOf({c.empresa, c.contrato, c.causa}));
  }
  // The default -1 stands for an admission that has no contract code yet. A real code makes the
  // checks leave that contract out, so that it does not conflict with itself.
  static TnValidacoesContratoVerdeAmarelo Nova(const std::string& cpf, int empresa, pl::TDateTime adm,
                                                int contrato = -1) {
    TnValidacoesContratoVerdeAmarelo v;
    v.CPFFunc = cpf;
    v.CodigoEmpresa = empresa;
    v.CodigoFuncContr = contrato;
    v.SetDataAdmissao(adm);
    return v;
  }
  static pl::TDateTime D(int a, int m, int d) { return pl::EncodeDate(a, m, d); }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosVerdeAmareloAdmissao, EveryAdmissionCheckNeedsACPF) {
  // A CPF made only of blanks has to be refused just as a missing one would be.
  const auto v = Nova("  ", 1, D(2021, 1, 15));
  const std::function<void()> checks[] = {
      [&] { v.PossuiCPFEmNaoEmpregados(); },
      [&] { v.ExisteCPFPrimeiroEmpregoComContratoMigrado(); },
      [&] { v.EhCPFValidoParaCategoria(); },
      [&] { v.ExisteCPFAtivoOutrosContrato(1); },
      [&] { v.ExisteCPFAtivoOutrosContratoEmExperiencia(1); },
      [&] { v.GetCTVAPrimeiroEmprego(); },
      [&] { v.JaExisteContratoAtivo(1); },
      [&] { v.PossuiAdmisaoMesmaEmpresaSemRescisao(); },
  };
  for (const auto& f : checks) {
    try {
      f();
      // This failure does not end the test, so the remaining checks are still tried and each one
      // that fails to throw is reported.
      ADD_FAILURE() << "sem exceção";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Não foi informado um CPF para efetuar a validação. Verifique!");
    }
  }
}

TEST_P(CasosVerdeAmareloAdmissao, NonEmployeeAndMigratedContractsListTheirCategories) {
  Pessoa(1, "11111111111");
  Contrato({1, 10, 1, 701, D(2020, 1, 1)});                     // open: counts
  Contrato({2, 11, 1, 901, D(2020, 1, 1), D(2021, 2, 1)});      // ended after, other company: counts
  Contrato({1, 12, 1, 741, D(2020, 1, 1), D(2021, 3, 1)});      // ended after, same company: not
  Contrato({2, 13, 1, 702, D(2020, 1, 1), D(2020, 12, 31)});    // ended before: not
  Contrato({1, 14, 1, 101, D(2020, 1, 1)});                     // an employee: not listed
  Contrato({2, 15, 1, 101, D(2020, 12, 1), 0, 45, 0, 1});       // migrated experience contract
  Contrato({2, 16, 1, 101, D(2021, 2, 1), 0, 45, 0, 1});        // migrated, admitted later, experience running
  auto v = Nova("11111111111", 1, D(2021, 1, 15));
  EXPECT_EQ(v.PossuiCPFEmNaoEmpregados(), "701, 901");
  // Contracts 14, 15 and 16 all carry category 101, yet the text names it once: the result lists
  // categories, not contracts.
  EXPECT_EQ(v.ExisteCPFPrimeiroEmpregoComContratoMigrado(), "101");
  // A CPF is a value, never part of the statement.
  EXPECT_EQ(Nova("1' OR '1'='1", 1, D(2021, 1, 15)).PossuiCPFEmNaoEmpregados(), "");
  // A CPF that is filled in but unknown gives an empty list; the exception is kept for a blank
  // one.
  EXPECT_EQ(Nova("22222222222", 1, D(2021, 1, 15)).PossuiCPFEmNaoEmpregados(), "");
  // The last terminated contract in the company: 13, an ending without a
  // termination row, so nothing; then with one of an experience ending.
  EXPECT_TRUE(pl::ExecutarSQL(TSQLVerdeAmarelo::GetSQLSelectContratoTipoVerdeAmarelo(2, "11111111111"))->IsEmpty());
  // Contract 17 ended on 01/02/2020, earlier than 11 and 13 of the same company. It is still the
  // one found, because it has a termination row and they have none.
  Contrato({2, 17, 1, 101, D(2020, 1, 1), D(2020, 2, 1), 30, 0, 2});
  auto ds = pl::ExecutarSQL(TSQLVerdeAmarelo::GetSQLSelectContratoTipoVerdeAmarelo(2, "11111111111"));
  ASSERT_FALSE(ds->IsEmpty());
  EXPECT_EQ(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 17);
}

TEST_P(CasosVerdeAmareloAdmissao, ValidityAndFirstJobFollowTheExperienceContract) {
  Pessoa(2, "22222222222");
  Contrato({1, 20, 2, 101, D(2021, 1, 1), 0, 30, 0});  // experience until 30/01/2021
  Pessoa(3, "33333333333");
  Contrato({1, 30, 3, 104, D(2019, 1, 1), D(2020, 6, 30)});
  struct Caso {
    const char* cpf;
    pl::TDateTime adm;
    int contrato;
    bool valido, primeiro;
  } casos[] = {
      {"44444444444", D(2021, 1, 15), -1, true, true},    // nobody else
      {"22222222222", D(2021, 1, 15), -1, true, true},    // within the other's experience
      {"22222222222", D(2021, 1, 31), -1, false, false},  // after it ended
      {"33333333333", D(2021, 1, 15), -1, false, false},  // an earlier job that ended
      {"33333333333", D(2021, 1, 15), 30, true, true},    // the contract itself is left out
  };
  // Both checks must agree on each row. For person 2, 30 days counted from 01/01/2021 with the
  // first day included end on 30/01, so 15/01 passes and 31/01 is the first day refused.
  for (const Caso& c : casos) {
    const auto v = Nova(c.cpf, 1, c.adm, c.contrato);
    EXPECT_EQ(v.EhCPFValidoParaCategoria(), c.valido) << c.cpf << " " << c.contrato;
    EXPECT_EQ(v.GetCTVAPrimeiroEmprego(), c.primeiro) << c.cpf << " " << c.contrato;
  }
}

TEST_P(CasosVerdeAmareloAdmissao, OtherActiveContractsAskTheUser) {
  Pessoa(4, "44444444444");
  Contrato({2, 40, 4, 101, D(2021, 3, 1)});
  Contrato({1, 42, 4, 111, D(2021, 3, 5)});  // intermittent: not an active contract
  auto& r = pl::TnRespostasDialogo::Instancia();
  // Contract 41 is never inserted. It is the admission being checked, so 40 and 42 both count as
  // other contracts.
  const auto v = Nova("44444444444", 1, D(2021, 3, 1), 41);
  r.Adicionar("*Este CPF encontra-se Ativo na Empresa.: 2 - BETA*fora das exceções*", "Não");
  // True means that the conflict stands: "Não" refuses to go on, while "Sim" below accepts the
  // exception and gives false.
  EXPECT_TRUE(v.ExisteCPFAtivoOutrosContrato(1));
  r.Limpar();
  r.Adicionar("Modalidade Verde Amarelo", "Sim");
  EXPECT_FALSE(v.ExisteCPFAtivoOutrosContrato(1));
  r.Limpar();  // no question asked: another admission day
  EXPECT_FALSE(Nova("44444444444", 1, D(2021, 3, 2), 41).ExisteCPFAtivoOutrosContrato(1));

  EXPECT_TRUE(v.JaExisteContratoAtivo(2));
  // Leaving out contract 40, the only one in company 2, leaves nothing active there.
  EXPECT_FALSE(Nova("44444444444", 2, D(2021, 3, 1), 40).JaExisteContratoAtivo(2));
  EXPECT_FALSE(v.JaExisteContratoAtivo(1));
}

TEST_P(CasosVerdeAmareloAdmissao, RunningExperienceContractAsksOrStopsInTheSameCompany) {
  Pessoa(5, "55555555555");
  // 30 + 15 = 45 days with 01/03 included: 31 in March and 14 in April.
  Contrato({2, 50, 5, 101, D(2021, 3, 1), 0, 30, 15});  // experience until 14/04/2021
  auto& r = pl::TnRespostasDialogo::Instancia();
  const auto v = Nova("55555555555", 1, D(2021, 4, 1));
  r.Adicionar("*Com Contrato de Experiência*Deseja realmente continuar*", "Não");
  EXPECT_TRUE(v.ExisteCPFAtivoOutrosContratoEmExperiencia(1));
  r.Limpar();
  // The flag has to be on beforehand, or finding it on after the exception would prove nothing.
  ASSERT_TRUE(pl::PodeOnSQLConverte());
  try {
    // The validator was built for company 1, yet passing 2 makes contract 50 one of the same
    // company. The argument decides here, and the result is an exception instead of a question.
    v.ExisteCPFAtivoOutrosContratoEmExperiencia(2);
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "Atenção\r\nEste CPF encontra-se Ativo na Empresa.: 2 - BETA\r\nCom Contrato de Experiência que "
                 "poderá evoluir para o prazo indeterminado.");
  }
  EXPECT_TRUE(pl::PodeOnSQLConverte());  // restored after the failure
  EXPECT_FALSE(Nova("55555555555", 1, D(2021, 4, 15)).ExisteCPFAtivoOutrosContratoEmExperiencia(1));
}

TEST_P(CasosVerdeAmareloAdmissao, OpenFirstJobExceptionInTheSameCompany) {
  Pessoa(6, "66666666666");
  Contrato({1, 60, 6, 103, D(2021, 1, 1)});
  EXPECT_TRUE(Nova("66666666666", 1, D(2021, 2, 1)).PossuiAdmisaoMesmaEmpresaSemRescisao());
  EXPECT_FALSE(Nova("66666666666", 2, D(2021, 2, 1)).PossuiAdmisaoMesmaEmpresaSemRescisao());
  // An admission dated before the open contract began does not collide with it.
  EXPECT_FALSE(Nova("66666666666", 1, D(2020, 12, 1)).PossuiAdmisaoMesmaEmpresaSemRescisao());
}

}  // namespace teste
