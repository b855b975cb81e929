/*
 * Runs the payroll audits against rows that each database test inserts itself, then compares the
 * findings they leave in memory. Control goes from the fixture, which opens a database and loads
 * the standard scenario, to SQL inserts, to a parameter set built from a selection and a period,
 * to Executar, and last to the texts, companies and keys read from Resultados(). The tests share
 * process-wide state: the connection, the fixed clock and the active company variable. Teardown
 * resets that state so that one test does not feed the next.
 */
#pragma once
// The eSocial and company audits (820 to 970, 2000, branch and organogram)
// and the admission transaction lookup over a small fixture, on both
// databases, with their exact messages, companies and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/core/ExternalVars.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ControleAlteracao.h"
#include "wageaudit/audits/company/nMoxAuditoriaEmpresa.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocialCadInicial.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocial.h"
#include "wageaudit/audits/esocial/nMoxVerificareSocialTransacaoEnvio.h"
#include "wageaudit/framework/nMoxAuditores.h"
#include "wageaudit/framework/nMoxAuditoria.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Fixture run once per database kind given as the test parameter. The helpers that touch no member
// are static, so the captureless lambdas inside the tests can still call Sql.
class CasosAuditoriaEsocial : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The order matters: the database has to exist and be open before the factory can insert the
  // standard scenario.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // A null result means this database kind is not configured in the environment. GTEST_SKIP
    // leaves SetUp at once and the test body is not run, but TearDown still is, with db_ empty.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));  // company 1, contracts 1 and 2 admitted 01/01/2020
  }
  // Runs after skipped and failed tests too, so it must work without a database. The clock and the
  // external variable are global and would leak into later tests if a test that sets them had to
  // clean up for itself. The connection is closed before the database object behind it is
  // destroyed.
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RemoverExternalVar("gCodigoEmpresaAtiva");
    pl::FecharConexao();
    db_.reset();
  }
  // Takes a plain Variant when the statement has one value and a VarArrayOf in the order of the
  // markers when it has several. A marker name used twice takes a single value: the updates of
  // CadastroGeralParcialPorGrupoEContrato write :D in two columns and pass one date.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // Builds the parameters through TnMoxAuditoria itself, so the tests go through the same
  // conversion as a run configured by its fields. The defaults are company 1 and March 2024 at
  // both ends. A limit date of 0 means that dismissed contracts are not filtered out, as the
  // dependant test checks.
  static std::unique_ptr<pl::TParams> Parametros(const std::string& empresas = "1", int grupo = 0,
                                                 pl::TDateTime ini = pl::EncodeDate(2024, 3, 1),
                                                 pl::TDateTime fin = pl::EncodeDate(2024, 3, 1),
                                                 pl::TDateTime limiteDemitidos = 0) {
    TnMoxAuditoria run;
    run.Empresas = empresas;
    run.GrupoProcess = grupo;
    run.CompetIni = ini;
    run.CompetFin = fin;
    run.DataLimiteDemitidos = limiteDemitidos;
    return run.Pegarparametros();
  }
  // The messages, in order, after running the audit.
  static std::vector<std::string> Mensagens(IAuditoria& a, const pl::TParams& p) {
    // What is left in Resultados() after a second run depends on the audit. Several replace the
    // earlier findings, while TnMoxAuditoriaLotacaoTomadorServico and
    // TnMoxAuditoriaEstabSemLotacao add to them, so reusing an object changes the expected counts.
    a.Executar(p);
    return Textos(a);
  }
  static std::vector<std::string> Textos(const IAuditoria& a) {
    std::vector<std::string> r;
    for (const auto& f : a.Resultados()) {
      // The cast to a reference throws std::bad_cast if a finding is of another class. The group
      // is expected to be 0 in every finding, even in the RAT test, which passes 77 as the group
      // to process.
      EXPECT_EQ(dynamic_cast<const TnMoxAuditoriaResult&>(*f).Grupo(), 0);
      r.push_back(f->Resultado());
    }
    return r;
  }
  // Keeps the order of Resultados(), not that of a message list the test has sorted. Compare it by
  // position only when the findings are unsorted or all carry the same company.
  static std::vector<int> Empresas(const IAuditoria& a) {
    std::vector<int> r;
    for (const auto& f : a.Resultados()) r.push_back(f->CodigoEmpresa());
    return r;
  }
  // The default CNPJ equals the one of company 1's main establishment, so companies added without
  // a CNPJ of their own share its root. Pass another one when a test depends on the difference.
  void Empresa(int codigo, const std::string& nome, const std::string& cnpj = "12345678000195") {
    TEmpresaTeste e;
    e.Codigo = codigo;
    e.Nome = nome;
    e.Cnpj = cnpj;
    fab_.Empresa(e);
  }

  // Owns the database of the running test and stays null when SetUp skips.
  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

// ---- 820, 830 ----------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaEsocial, ClassificacaoTributariaPelaTabelaFpasEmVigor) {
  // This object is asked for its table without being run. 604 admits five classifications and 876
  // a single one. An FPAS the table does not hold gives an empty list, not an error, so no
  // classification can match it.
  TnMoxAuditoriaClassificacaoTributaria tabela;
  EXPECT_EQ(tabela.ClassificacoesAdmitidas(604), (std::vector<int>{6, 7, 8, 21, 22}));
  EXPECT_EQ(tabela.ClassificacoesAdmitidas(876), (std::vector<int>{60}));
  EXPECT_TRUE(tabela.ClassificacoesAdmitidas(999).empty());
  // One company with its FPAS and its tax classification. Company 1 has 99, which is not in {6, 7,
  // 8, 21, 22}, and is reported. Company 2 has an FPAS with an empty list and is reported whatever
  // its classification is. Companies 3 and 4 have admitted pairs and stay silent.
  struct Caso {
    int empresa;
    int fpas, classif;
  };
  // 1: 604 does not admit 99; 2: 999 is no FPAS of the table; 3: admitted;
  // 4: admitted by the configuration in force, not by a later one.
  for (const Caso& c : {Caso{1, 604, 99}, Caso{2, 999, 1}, Caso{3, 507, 70}, Caso{4, 604, 6}}) {
    // Company 1 already comes from the standard scenario, so creating it again would duplicate its
    // code.
    if (c.empresa != 1) Empresa(c.empresa, "Empresa " + std::to_string(c.empresa));
    Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (:E, :D, :C)",
        pl::VarArrayOf({c.empresa, DiaSql(2020, 1, 1), c.classif}));
    Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS) VALUES (:E, 1, :D, :F)",
        pl::VarArrayOf({c.empresa, DiaSql(2020, 1, 1), c.fpas}));
  }
  // Both rows start on 01/04/2024. The March runs must still read 604 and 6 for company 4, and the
  // April run must read 999 and 99. A lookup that took the newest row regardless of the period
  // would report company 4 in March.
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (4, :D, 99)", DiaSql(2024, 4, 1));
  Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS) VALUES (4, 1, :D, 999)",
      DiaSql(2024, 4, 1));
  const std::string fim = "  Classificação Tributária não compatível com o FPAS";
  TnMoxAuditoriaClassificacaoTributaria a;
  std::vector<std::string> r = Mensagens(a, *Parametros(""));
  // Sorted because this test does not fix the order in which the companies come out.
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<std::string>{"1 - Empresa Teste: ( FPAS(604) x Classf. Trib.(99)  )" + fim,
                                         "2 - Empresa 2: ( FPAS(999) x Classf. Trib.(1)  )" + fim}));
  // A second run over company 2 alone keeps only its own findings.
  EXPECT_EQ(Mensagens(a, *Parametros("2")),
            (std::vector<std::string>{"2 - Empresa 2: ( FPAS(999) x Classf. Trib.(1)  )" + fim}));
  EXPECT_EQ(Empresas(a), std::vector<int>{2});
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro(), (TnVariantArray{pl::Variant(2)}));
  // After April, company 4's later configuration is in force.
  TnMoxAuditoriaClassificacaoTributaria b;
  EXPECT_EQ(Mensagens(b, *Parametros("4", 0, pl::EncodeDate(2024, 4, 1), pl::EncodeDate(2024, 4, 1))),
            (std::vector<std::string>{"4 - Empresa 4: ( FPAS(999) x Classf. Trib.(99)  )" + fim}));
  // The selection is not a list of company codes, so Executar must throw pl::Exception instead of
  // passing the text on to the query.
  EXPECT_THROW(b.Executar(*Parametros("1' OR '1'='1")), pl::Exception);
  EXPECT_EQ(b.Descricao(), "Classificação Tributária x FPAS");
}

// A finding needs three things at once: a link of type 1, a work type of 1 or 3, and no activity
// code. Cases 12, 13 and 14 each break exactly one of them, so dropping a condition from the audit
// makes one of these appear.
TEST_P(CasosAuditoriaEsocial, OutraEmpresaDeObraSemCnae) {
  Empresa(2, "Empresa Dois");
  struct Caso {
    int outra, empresa, tipo, obra;
    const char* cnae;
  };
  for (const Caso& c : {Caso{10, 1, 1, 1, nullptr}, Caso{11, 1, 1, 3, nullptr}, Caso{12, 1, 1, 2, nullptr},
                        Caso{13, 1, 2, 1, nullptr}, Caso{14, 1, 1, 1, "4120400"}, Caso{15, 2, 1, 1, nullptr}}) {
    // A null pointer in the case becomes an SQL NULL here.
    Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, CODIGOATIVFEDERAL) VALUES (:O, :N, :C)",
        pl::VarArrayOf({c.outra, "Obra " + std::to_string(c.outra),
                        c.cnae == nullptr ? pl::Variant::Null() : pl::Variant(std::string(c.cnae))}));
    Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA) VALUES (:E, :O, :T, :B)",
        pl::VarArrayOf({c.empresa, c.outra, c.tipo, c.obra}));
  }
  const std::string fim = " Atividade Federal - CNAE Não Definido";
  TnMoxAuditoriaOutraEmpresaCnae a;
  // Compared without sorting, so the order by company and then by other company is part of what is
  // checked.
  EXPECT_EQ(Mensagens(a, *Parametros("")),
            (std::vector<std::string>{"1 - Empresa Teste -> 10 - Obra 10" + fim, "1 - Empresa Teste -> 11 - Obra 11" + fim,
                                      "2 - Empresa Dois -> 15 - Obra 15" + fim}));
  // The key is the company and the other company, 2 and 15 for the third finding.
  EXPECT_EQ(a.Resultados()[2]->ChaveRegistro(), (TnVariantArray{pl::Variant(2), pl::Variant(15)}));
  EXPECT_EQ(Mensagens(a, *Parametros("2")), (std::vector<std::string>{"2 - Empresa Dois -> 15 - Obra 15" + fim}));
  EXPECT_EQ(a.Descricao(), "Atividade Federal - CNAE ");
}

// ---- 840 to 910 --------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaEsocial, TabelasSemEmpresaLevamAEmpresaUnicaDaSelecao) {
  // Position 1 is public and has no law, so it is the one reported. Position 2 is public with a
  // law, 3 is not public, and 4 leaves the public flag null, which counts as not public.
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CARGOPUBLICO) VALUES (1, 'Auditor', '1')");
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CARGOPUBLICO) VALUES (2, 'Fiscal', '1')");
  Sql("INSERT INTO CARGOLEI (CODIGOCARGO, SEQ, NUMEROLEI) VALUES (2, 1, '123/2001')");
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CARGOPUBLICO) VALUES (3, 'Vendedor', '0')");
  Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (4, 'Caixa')");
  // A change type of 0 is reported, but a null one is not: reason 2 must stay out of the result
  // along with reason 3, which has type 1.
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Promoção', 0)");
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (2, 'Mérito', NULL)");
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (3, 'Dissídio', 1)");
  // A state is reported when it is not Brazilian and its country code is null or 0, which gives EX
  // and BA. SP has no country either but is flagged as Brazilian, and MV has a country code.
  Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('SP', 'São Paulo', '1', NULL)");
  Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('EX', 'Exterior', '0', NULL)");
  Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('BA', 'Buenos Aires', '0', 0)");
  Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('MV', 'Montevidéu', '0', 845)");
  // These tables have no company column, so the company of the finding comes from the selection
  // text. A single code, with or without blanks around it, is used as it is: company 5 is reported
  // although the fixture has no such company. A list, a range or a selection that names no single
  // company gives 0.
  for (const auto& [empresas, empresa] : std::vector<std::pair<std::string, int>>{
           {"5", 5}, {" 5 ", 5}, {"1;2", 0}, {"1..3", 0}, {"", 0}}) {
    TnMoxAuditoriaLeisCargoPublico cargos;
    EXPECT_EQ(Mensagens(cargos, *Parametros(empresas)),
              (std::vector<std::string>{"1 - Auditor ->  Cargos Públicos sem Lei"}));
    EXPECT_EQ(Empresas(cargos), std::vector<int>{empresa}) << empresas;
    EXPECT_EQ(cargos.Resultados()[0]->ChaveRegistro(), (TnVariantArray{pl::Variant(1)}));
    TnMoxAuditoriaTipoMovivoAlteracao motivos;
    EXPECT_EQ(Mensagens(motivos, *Parametros(empresas)),
              (std::vector<std::string>{"Motivo: 1 - Promoção |  -> Favor revisar o Tipo de Alteração deste Motivo."}));
    EXPECT_EQ(Empresas(motivos), std::vector<int>{empresa}) << empresas;
    TnMoxAuditoriaUFPais estados;
    std::vector<std::string> r = Mensagens(estados, *Parametros(empresas));
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, (std::vector<std::string>{"Estado: BA - Buenos Aires |  -> Informar código do País.",
                                           "Estado: EX - Exterior |  -> Informar código do País."}));
    EXPECT_EQ(Empresas(estados), (std::vector<int>{empresa, empresa})) << empresas;
    // The key of a state is its letters, so it has to be held as text, unlike the numeric key of
    // the position audit.
    EXPECT_TRUE(estados.Resultados()[0]->ChaveRegistro()[0].IsString());
  }
}

// Shows which links need a tax location. Other company 20 is reported once for each of its two
// links, and 23 for its single one. 21 has no location either, but its type 3 stays out. 22 stays
// out although its location belongs to company 2 and its link to company 1.
TEST_P(CasosAuditoriaEsocial, OutraEmpresaSemLotacaoPorTipoEEmpresa) {
  Empresa(2, "Empresa Dois");
  for (int outra : {20, 21, 22, 23})
    Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (:O, :N)",
        pl::VarArrayOf({outra, "Outra " + std::to_string(outra)}));
  // 20 of type 2 linked to both companies; 21 of type 3; 22 of type 1 with a
  // tax location of company 2; 23 of type 15.
  for (const auto& [empresa, outra, tipo] : std::vector<std::tuple<int, int, int>>{
           {1, 20, 2}, {2, 20, 2}, {1, 21, 3}, {1, 22, 1}, {1, 23, 15}})
    Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (:E, :O, :T)",
        pl::VarArrayOf({empresa, outra, tipo}));
  Sql("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, CODIGOOUTEMP) VALUES (2, 1, 'Tomador', 22)");
  const std::string fim = " ->  Config. Outra Empresa sem Lotação Cadastrada.";
  TnMoxAuditoriaOutraEmpEmpSemLotacao a;
  std::vector<std::string> r = Mensagens(a, *Parametros(""));
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<std::string>{"Empresa: 1 - Empresa Teste | Outra Emp: 20 - Outra 20" + fim,
                                         "Empresa: 1 - Empresa Teste | Outra Emp: 23 - Outra 23" + fim,
                                         "Empresa: 2 - Empresa Dois | Outra Emp: 20 - Outra 20" + fim}));
  EXPECT_EQ(Mensagens(a, *Parametros("2")),
            (std::vector<std::string>{"Empresa: 2 - Empresa Dois | Outra Emp: 20 - Outra 20" + fim}));
  EXPECT_EQ(Empresas(a), std::vector<int>{2});
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro(), (TnVariantArray{pl::Variant(2), pl::Variant(20)}));
}

TEST_P(CasosAuditoriaEsocial, HorarioContraSeuIntervalo) {
  Empresa(2, "Empresa Dois");
  // Clears the schedules of the standard scenario so that the four below are the only candidates.
  // The detail rows go first because they refer to the schedule.
  Sql("DELETE FROM HORARIODETALHE");
  Sql("DELETE FROM HORARIO");
  // Creates a schedule with one detail row per entry and exit pair, in whole hours, numbered from
  // 1, and links it to company 1. The link is what gives a finding its company, as schedule 4
  // shows with its second link.
  auto horario = [](int codigo, const std::vector<std::pair<int, int>>& detalhes) {
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO) VALUES (:H, :D)",
        pl::VarArrayOf({codigo, "Horário " + std::to_string(codigo)}));
    int seq = 0;
    for (const auto& [entrada, saida] : detalhes)
      Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (:H, :S, :E, :X)",
          pl::VarArrayOf({codigo, ++seq, pl::Variant::FromDate(pl::EncodeTime(entrada, 0, 0, 0)),
                          pl::Variant::FromDate(pl::EncodeTime(saida, 0, 0, 0))}));
    Sql("INSERT INTO HORARIOEMPRESA (CODIGOHORARIO, CODIGOEMPRESA) VALUES (:H, 1)", pl::Variant(codigo));
  };
  horario(1, {{8, 12}});                       // one row: not examined
  horario(2, {{8, 12}, {12, 17}});             // exit 1 = entry 2
  horario(3, {{8, 12}, {13, 17}});             // a real break
  // Of its joints only 12 to 13 is a gap, since 10 to 10 leaves none. The text about more than one
  // break is expected all the same, and not the one about exit 1 and entry 2 that schedule 2 gets.
  horario(4, {{8, 10}, {10, 12}, {13, 17}});   // more than one break
  // The second link makes schedule 4 appear twice in the run over both companies. The two texts
  // are identical because the message names no company; the difference is in CodigoEmpresa().
  Sql("INSERT INTO HORARIOEMPRESA (CODIGOHORARIO, CODIGOEMPRESA) VALUES (4, 2)");
  const std::string mais = " |  -> Informação de Intervalo está com inconsistência. Foi informado mais de um "
                           "intervalo para o mesmo horário.";
  TnMoxAuditoriaHorarioIntervalo a;
  std::vector<std::string> r = Mensagens(a, *Parametros(""));
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<std::string>{
                   "Horário: 2 - Horário 2 |  -> Informação de Intervalo está com inconsistência. Verifique os "
                   "dados preenchidos na Saída 1 e Entrada 2.",
                   "Horário: 4 - Horário 4" + mais, "Horário: 4 - Horário 4" + mais}));
  TnMoxAuditoriaHorarioIntervalo b;
  EXPECT_EQ(Mensagens(b, *Parametros("2")), (std::vector<std::string>{"Horário: 4 - Horário 4" + mais}));
  EXPECT_EQ(Empresas(b), std::vector<int>{2});
  // The key is the schedule alone, so the findings of companies 1 and 2 for schedule 4 lead to the
  // same record.
  EXPECT_EQ(b.Resultados()[0]->ChaveRegistro(), (TnVariantArray{pl::Variant(4)}));
}

// ---- 870 to 920 --------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaEsocial, DependenteSemCpfPelasIdadesEstritas) {
  // Ages are counted from this fixed moment, so every birth date below is chosen relative to
  // 15/06/2025. Without the fixed clock the results would change as time passes.
  pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 6, 15, 10, 30, 0, 0));
  const pl::Variant n = pl::Variant::Null();
  // A dependant with the two age limits, for income tax and for family allowance, the incapacity
  // flag and the CPF. The last four are Variants so that a case can leave them null.
  struct Dep {
    int codigo;
    pl::TDateTime nasc;
    pl::Variant limIR, limSalFam, incapaz, cpf;
  };
  // The income tax case needs an age above 8 and below the tax limit. Dependant 1, born
  // 15/06/2016, is 9 and under 24, so the tax text applies. Dependant 3 turns 10 only the next day
  // and is past its tax limit of 5 but under 14, so the allowance text applies. Dependant 4 is 30,
  // past its limit of 21, and is reported for incapacity. Dependant 8 has passed its limit of 5
  // and its flag is 0.
  for (const Dep& d : std::vector<Dep>{
           {1, pl::EncodeDate(2016, 6, 15), 24, n, n, n},        // 9 today, IR dependant: IR text
           {2, pl::EncodeDate(2017, 6, 15), 24, 14, n, n},       // exactly 8: nothing (strict)
           {3, pl::EncodeDate(2015, 6, 16), 5, 14, n, n},        // 9, no longer IR, below 14: family allowance
           {4, pl::EncodeDate(1995, 1, 1), 21, n, "1", ""},      // incapable
           {5, pl::EncodeDate(2010, 1, 1), 24, 14, "1", "12345678909"},  // has a CPF
           {6, pl::EncodeDate(2010, 1, 1), 24, n, "1", n},       // IR wins over incapable
           {7, pl::EncodeDate(2016, 6, 15), 24, n, n, n},        // exclusion period in force: nothing
           {8, pl::EncodeDate(2012, 1, 1), 5, n, "0", n}}) {     // nothing applies
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
        "IDADELIMIR, IDADELIMSALFAM, INCAPAZTRABALHAR, CPFDEPEND) VALUES (1, 1, :C, :N, :D, 3, :I, :S, :X, :CPF)",
        pl::VarArrayOf({d.codigo, "Dep " + std::to_string(d.codigo), pl::Variant::FromDate(d.nasc), d.limIR,
                        d.limSalFam, d.incapaz, d.cpf}));
  }
  // With no final date the period stays in force, so dependant 7 is left out although its data
  // equal those of dependant 1. The period given to dependant 1 ends on 14/06/2025, the day before
  // the fixed date, and so does not exclude it.
  Sql("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) "
      "VALUES (1, 1, 7, :D, NULL)",
      DiaSql(2025, 1, 1));
  // An exclusion period that ended does not count.
  Sql("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) "
      "VALUES (1, 1, 1, :D, :F)",
      pl::VarArrayOf({DiaSql(2024, 1, 1), DiaSql(2025, 6, 14)}));
  const std::string p = "Empresa: 1 - Empresa Teste | Funcionário: 1 - Funcionário 1 | Dependente: ";
  const std::string ir = " |  -> CPF obrigatório quando o dependente é para fins de dedução de IR";
  const std::vector<std::string> esperados = {
      p + "1 - Dep 1" + ir,
      p + "3 - Dep 3 |  -> CPF obrigatório quando o dependente é para fins de recebimento do benefício Salário Família",
      p + "4 - Dep 4 |  -> CPF obrigatório quando o dependente é Incapacitado para Trabalhar",
      p + "6 - Dep 6" + ir};
  TnMoxAuditoriaDependenteCPF a;
  std::vector<std::string> r = Mensagens(a, *Parametros());
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, esperados);
  // The key has three parts, and the company comes as text, not as a number. Code that reads the
  // key has to expect that type.
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro().size(), 3u);
  EXPECT_TRUE(a.Resultados()[0]->ChaveRegistro()[0].IsString());
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro()[0].AsString(), "1");
  // The next day dependant 2 turns 8 and a day: still exactly 8 years, nothing.
  pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 6, 16, 10, 0, 0, 0));
  // Dependant 3 turns 10 on this day and is still under 14, so the count stays at four. It also
  // shows that a new run replaces the earlier findings; otherwise there would be eight.
  EXPECT_EQ(Mensagens(a, *Parametros()).size(), 4u);
  // A year later dependant 2 is 9: IR text.
  pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 6, 15, 10, 0, 0, 0));
  EXPECT_EQ(Mensagens(a, *Parametros()).size(), 5u);
  // Contract 1 dismissed before the limit date: skipped; without limit date audited.
  Sql("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCCONTR = 1", DiaSql(2024, 1, 31));
  // All the dependants belong to contract 1, dismissed on 31/01/2024. The limit date of 01/02/2024
  // is later, so the whole contract drops out and nothing remains.
  EXPECT_TRUE(Mensagens(a, *Parametros("1", 0, pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 3, 1),
                                       pl::EncodeDate(2024, 2, 1)))
                  .empty());
  EXPECT_EQ(Mensagens(a, *Parametros()).size(), 5u);
}

TEST_P(CasosAuditoriaEsocial, EnderecoJornadaERegimeDosContratos) {
  Empresa(2, "Empresa Dois");
  // Contract 3 gives person 2 a second contract, in company 2, already dismissed. The three audits
  // below treat it differently: the address is checked once per contract, the journey follows the
  // limit date, and the regime ignores it.
  TContratoTeste c3;
  c3.Empresa = 2;
  c3.Contrato = 3;
  c3.Pessoa = 2;
  c3.DataDem = pl::EncodeDate(2023, 1, 31);
  fab_.Contrato(c3);
  // Person 1 with a complete address; person 2 without the postal code.
  Sql("UPDATE FUNCPESSOA SET CODIGOTIPOLOGR = 1, ENDERECO = 'Rua A', NUMEROENDER = '10', SIGLAESTADO = 'SP', "
      "CODIGOMUNIC = 1, CEP = '01000000'");
  Sql("UPDATE FUNCPESSOA SET CEP = NULL WHERE CODIGOFUNCPESSOA = 2");
  const std::string endereco = "2 - Funcionário 2 ->  Cadastro Geral com Endereço Incompleto";
  TnMoxAuditoriaEnderecoCadastroGeral e;
  EXPECT_EQ(Mensagens(e, *Parametros("")), (std::vector<std::string>{endereco, endereco}));
  // The run over both companies finds person 2 once through contract 2 and once through contract
  // 3, and both findings carry company 0. With company 2 alone selected, the finding carries 2, as
  // the next lines check.
  EXPECT_EQ(Empresas(e), (std::vector<int>{0, 0}));
  EXPECT_EQ(Mensagens(e, *Parametros("2")), (std::vector<std::string>{endereco}));
  EXPECT_EQ(Empresas(e), std::vector<int>{2});

  // Journey: contract 1's older row without type under a newer one of type 1;
  // contract 2's latest row without type; contract 3 dismissed.
  auto escala = [](int empresa, int contrato, pl::TDateTime inicio, const pl::Variant& tipo) {
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, TIPOJORNADA) "
        "VALUES (:E, :F, :D, 1, :T)",
        pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(inicio), tipo}));
  };
  // The row with the latest start date decides. Contract 1 has a null type in 2020 but type 1 in
  // 2022 and is accepted. Contract 2 has type 2 in 2020 but 0 in 2023 and is reported, since 0
  // counts as missing just like null.
  escala(1, 1, pl::EncodeDate(2020, 1, 1), pl::Variant::Null());
  escala(1, 1, pl::EncodeDate(2022, 1, 1), 1);
  escala(1, 2, pl::EncodeDate(2020, 1, 1), 2);
  escala(1, 2, pl::EncodeDate(2023, 5, 1), 0);
  escala(2, 3, pl::EncodeDate(2020, 1, 1), pl::Variant::Null());
  const std::string jornada = " |  -> Configurar o Tipo de Jornada, utilizar as opções: 1, 2 ou 9";
  TnMoxAuditoriaTipoJornada j;
  std::vector<std::string> r = Mensagens(j, *Parametros(""));
  std::sort(r.begin(), r.end());
  // The number in the employee part is the contract and the name is the person's, which is why
  // contract 3 shows the name of person 2.
  EXPECT_EQ(r, (std::vector<std::string>{"Empresa: 1 - Empresa Teste | Funcionário: 2 - Funcionário 2" + jornada,
                                         "Empresa: 2 - Empresa Dois | Funcionário: 3 - Funcionário 2" + jornada}));
  TnMoxAuditoriaTipoJornada j2;
  // The range covers both companies, but contract 3 was dismissed on 31/01/2023, before the limit
  // of 01/01/2024. That leaves contract 2 as the single finding.
  EXPECT_EQ(Mensagens(j2, *Parametros("1..2", 0, 0, 0, pl::EncodeDate(2024, 1, 1))).size(), 1u);
  const TnVariantArray chave = j2.Resultados()[0]->ChaveRegistro();
  // Fatal on purpose: the lines below index the key and must not run on a shorter one. The date in
  // the key is the start of the decisive row, 01/05/2023, not that of the first row of the
  // contract.
  ASSERT_EQ(chave.size(), 3u);
  EXPECT_EQ(chave[0].AsString(), "1");
  EXPECT_EQ(chave[1].AsInteger(), 2);
  EXPECT_EQ(chave[2].AsDateTime(), pl::EncodeDate(2023, 5, 1));

  // Regime: every contract without it, the dismissed one too.
  Sql("UPDATE FUNCCONTRATO SET REGIMEPREV = 1 WHERE CODIGOFUNCCONTR = 2");
  const std::string regime = " |  -> Informe o Tipo de Regime Previdenciário.";
  TnMoxAuditoriaTipoRegimePrevidenciario g;
  // The limit date is passed to show that this audit does not apply it. Contract 3 was dismissed
  // before that date and is still expected.
  r = Mensagens(g, *Parametros("", 0, 0, 0, pl::EncodeDate(2024, 1, 1)));
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<std::string>{"Empresa: 1 - Empresa Teste | Funcionário: 1 - Funcionário 1" + regime,
                                         "Empresa: 2 - Empresa Dois | Funcionário: 3 - Funcionário 2" + regime}));
}

// ---- 940 to 970 --------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaEsocial, LotacaoDeTomadorQueEAPropriaEmpresa) {
  // Company 1's main establishment is 12345678000195.
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (30, 'Filial Tomadora', "
      "'12345678000276')");
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (31, 'Cliente', '98765432000100')");
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (32, 'Obra', '12345678000357')");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 30, 2)");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 31, 2)");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 32, 1)");
  // Locations 1 and 2 point to other company 30, which is of type 2 and shares its first eight
  // digits, 12345678, with the company, so both are reported. Location 3 points to 31, which has
  // another root. Location 4 points to 32, which has the same root but is linked as type 1.
  for (const auto& [codigo, outra] : std::vector<std::pair<int, int>>{{1, 30}, {2, 30}, {3, 31}, {4, 32}})
    Sql("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, CODIGOOUTEMP) VALUES (1, :L, :D, :O)",
        pl::VarArrayOf({codigo, "Lotação " + std::to_string(codigo), outra}));
  const std::string p = "Empresa: 1 - Empresa Teste | Outra Empresa: 30 - Filial Tomadora | Lotacao: ";
  const std::string fim = " -> Lotação de Tomador de Serviço da Própria Empresa.";
  TnMoxAuditoriaLotacaoTomadorServico a;
  std::vector<std::string> r = Mensagens(a, *Parametros(""));
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<std::string>{p + "1 - Lotação 1" + fim, p + "2 - Lotação 2" + fim}));
  // A second run adds its findings to the first's.
  EXPECT_EQ(Mensagens(a, *Parametros("1")).size(), 4u);
  // Uses a new object because the one above keeps its four findings, so its list could not be
  // empty. The temporary lives until the end of the full expression, long enough for Mensagens to
  // copy the texts.
  EXPECT_TRUE(Mensagens(*std::make_shared<TnMoxAuditoriaLotacaoTomadorServico>(), *Parametros("2")).empty());
}

// Compares the RAT percentage of each GPS row with that of the establishment's activity: 3 for
// establishment 1 and 1 for establishment 2. Establishment 3 has no activity, so there is nothing
// to compare and it must not show up.
TEST_P(CasosAuditoriaEsocial, ParteSatDaGpsContraADaAtividade) {
  Sql("INSERT INTO ATIVFEDERAL (CODIGOATIVFEDERAL, DESCRATIVFEDERAL, PERCPARTESAT) VALUES ('4120400', 'Obras', 3)");
  Sql("INSERT INTO ATIVFEDERAL (CODIGOATIVFEDERAL, DESCRATIVFEDERAL, PERCPARTESAT) VALUES ('4711301', 'Varejo', 1)");
  Sql("UPDATE ESTAB SET CODIGOATIVFEDERAL = '4120400' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOATIVFEDERAL) VALUES (1, 2, 'Loja', '4711301')");
  Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 3, 'Sem Atividade')");
  // Dates the existing configuration from 2020, so all three establishments are configured before
  // the first GPS row tested.
  Sql("UPDATE CFGESTABMOX SET DATAINICIAL = :D WHERE CODIGOEMPRESA = 1", DiaSql(2020, 1, 1));
  Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS, DATAINICIAL) VALUES (1, 2, 1, :D)",
      DiaSql(2020, 1, 1));
  Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS, DATAINICIAL) VALUES (1, 3, 1, :D)",
      DiaSql(2020, 1, 1));
  // Four GPS rows of table 1 placed around the limits of the period. The March row, 3, differs
  // from establishment 2 alone and gives one finding. The April row, 2, differs from both 3 and 1
  // and gives two. The other two rows would add findings if the limits were wrong.
  auto gps = [](int mes, int dia, const pl::Variant& sat) {
    Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCPARTESAT) VALUES (1, 1, :D, :S)",
        pl::VarArrayOf({DiaSql(2024, mes, dia), sat}));
  };
  gps(2, 29, 1);  // before the period
  gps(3, 1, 3);   // equal to establishment 1's, differs from 2's
  gps(4, 30, 2);  // last day of the month of the end of the period: both differ
  gps(5, 1, 9);   // after the period
  TnMoxAuditoriaPercPartRatGPS a;
  // The period ends on 15/04/2024, yet the row dated 30/04/2024 counts, because the end is taken
  // as the last day of its month.
  const std::vector<std::string> r =
      Mensagens(a, *Parametros("", 77, pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 15)));
  // Ordered by company, GPS table and the GPS share.
  ASSERT_EQ(r.size(), 3u);
  const std::string abril = "Empresa: 1 Empresa Teste Data Inicial GPS: 30/04/2024 Percentual RAT: 2 % \r";
  // April comes first since its share of 2 sorts before March's 3. The two establishments tie on
  // the sort fields, so the database may return them in either order and both are accepted.
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 2) == (std::vector<std::string>{
                abril + "Estabelecimento: 1 Empresa Teste Percentual Parte Rat: 3 % ",
                abril + "Estabelecimento: 2 Loja Percentual Parte Rat: 1 % "}) ||
                std::vector<std::string>(r.begin(), r.begin() + 2) == (std::vector<std::string>{
                abril + "Estabelecimento: 2 Loja Percentual Parte Rat: 1 % ",
                abril + "Estabelecimento: 1 Empresa Teste Percentual Parte Rat: 3 % "}),
            true) << r[0] << "\n" << r[1];
  EXPECT_EQ(r[2], "Empresa: 1 Empresa Teste Data Inicial GPS: 01/03/2024 Percentual RAT: 3 % \rEstabelecimento: 2 "
                  "Loja Percentual Parte Rat: 1 % ");
  // The third finding is March's, and its key is company 1 and establishment 2.
  EXPECT_EQ(a.Resultados()[2]->ChaveRegistro(), (TnVariantArray{pl::Variant(1), pl::Variant(2)}));
  // Establishment 2 reconfigured on 01/04/2024 with another GPS table: the
  // latest configuration of table 1 before April's GPS row is 1's and 3's.
  Sql("UPDATE CFGESTABMOX SET DATAINICIAL = :D WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1", DiaSql(2024, 4, 1));
  // Establishment 1's configuration now starts on 01/04/2024. If just the latest configuration
  // date up to each GPS row counts, March compares establishment 2 and April compares
  // establishment 1 alone. That gives the two findings expected in place of three.
  EXPECT_EQ(Mensagens(a, *Parametros("1", 0, pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 15))).size(), 2u);
  // Another company only: nothing.
  EXPECT_TRUE(Mensagens(a, *Parametros("2", 0, pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 4, 15))).empty());
}

TEST_P(CasosAuditoriaEsocial, IndicativoPcdDoEstabelecimentoPrincipal) {
  // The second establishment has a null indicator during the whole test and must not be reported,
  // since the audit looks at the main establishment.
  Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')");
  Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS, INDPCD) VALUES (1, 2, 1, NULL)");
  const pl::Variant n = pl::Variant::Null();
  // 0 is an admitted value here and must not be treated as missing, unlike the journey type. Null
  // and a number outside 0, 1, 2 and 9, such as 5, are reported.
  for (const auto& [indicador, reportado] : std::vector<std::pair<pl::Variant, bool>>{
           {0, false}, {1, false}, {2, false}, {9, false}, {n, true}, {5, true}}) {
    Sql("UPDATE CFGESTABMOX SET INDPCD = :I WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1", indicador);
    // A new object for each value, so the findings of one pass cannot be counted in the next.
    TnMoxAuditoriaIndicativoPCD a;
    const std::vector<std::string> r = Mensagens(a, *Parametros("1"));
    if (!reportado) {
      EXPECT_TRUE(r.empty()) << indicador.AsString();
      continue;
    }
    EXPECT_EQ(r, (std::vector<std::string>{
                     "Empresa: 1 - Empresa Teste | Filial: 1 - Empresa Teste -> Configurar o Indicativo de "
                     "Contratação de Pessoa com Deficiência, utilizar uma das opções: 0,1,2 ou 9"}))
        << indicador.AsString();
    EXPECT_EQ(a.Resultados()[0]->ChaveRegistro(), (TnVariantArray{pl::Variant(1), pl::Variant(1)}));
    // Running again keeps only the last run's findings.
    EXPECT_EQ(Mensagens(a, *Parametros("1")).size(), 1u);
    EXPECT_TRUE(Mensagens(a, *Parametros("2")).empty());
  }
}

TEST_P(CasosAuditoriaEsocial, AfastamentosQuePedemDiasDeAtestado) {
  // The configuration points company 1 to environment 1 and phasing 2, and the two rows below give
  // that phasing a date for each event type. Leaves follow type 2, from 01/01/2021. If the audit
  // took the date of type 1, in 2018, the leave of 31/12/2020 would also be reported.
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO) VALUES (1, :D, 1, 2)",
      DiaSql(2018, 1, 1));
  Sql("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 2, 2, :D)",
      DiaSql(2021, 1, 1));
  Sql("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 2, 1, :D)",
      DiaSql(2018, 1, 1));
  // Four situations that differ in their eSocial leave reason. 01, 03 and 35 ask for the number of
  // days and 06 does not. The reason is text, and its leading zero is part of the code.
  for (const auto& [codigo, motivo] : std::vector<std::pair<int, const char*>>{
           {31, "01"}, {32, "03"}, {33, "35"}, {34, "06"}})
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, AFASTAMENTOESOCIAL) VALUES (:C, 'Afast', '03', :M)",
        pl::VarArrayOf({codigo, std::string(motivo)}));
  auto afast = [](int contrato, pl::TDateTime data, int seq, int sit, const pl::Variant& dias) {
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA) "
        "VALUES (1, :F, :D, :S, :C, :L)",
        pl::VarArrayOf({contrato, pl::Variant::FromDate(data), seq, sit, dias}));
  };
  // This leave and the next lie on either side of the starting date: 31/12/2020 is out and
  // 01/01/2021 is in, so the first day of the phase counts.
  afast(1, pl::EncodeDate(2020, 12, 31), 1, 31, pl::Variant::Null());  // before the phase
  afast(1, pl::EncodeDate(2021, 1, 1), 1, 31, pl::Variant::Null());    // reported
  // Shares contract and date with the leave above, so the sequence number is what keeps the two
  // findings apart. It is reported even though its days are 15 and not null.
  afast(1, pl::EncodeDate(2021, 1, 1), 2, 33, 15);                     // reported, days filled in
  afast(2, pl::EncodeDate(2022, 5, 2), 1, 32, pl::Variant::Null());    // reported
  afast(2, pl::EncodeDate(2022, 6, 2), 1, 34, pl::Variant::Null());    // another reason
  const std::string fim = " |  -> Informe a quantidade de dias de atestado para este afastamento.";
  TnMoxAuditoriaAtestadoAfastamento a;
  std::vector<std::string> r = Mensagens(a, *Parametros(""));
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<std::string>{
                   "Empresa: 1 - Empresa Teste | Funcionário: 1 - Funcionário 1 | Data Afastamento: 01/01/2021 | "
                   "Seq: 1" + fim,
                   "Empresa: 1 - Empresa Teste | Funcionário: 1 - Funcionário 1 | Data Afastamento: 01/01/2021 | "
                   "Seq: 2" + fim,
                   "Empresa: 1 - Empresa Teste | Funcionário: 2 - Funcionário 2 | Data Afastamento: 02/05/2022 | "
                   "Seq: 1" + fim}));
  for (const auto& f : a.Resultados()) {
    // Four parts are needed because contract and date do not identify a leave without its
    // sequence. The company comes as text.
    ASSERT_EQ(f->ChaveRegistro().size(), 4u);
    EXPECT_EQ(f->ChaveRegistro()[0].AsString(), "1");
  }
  EXPECT_EQ(a.TabelaAuditoria(), "TnMoxDMAfastamento");
  // Contract 2 dismissed before the limit date.
  Sql("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCCONTR = 2", DiaSql(2023, 1, 31));
  // Contract 2 was dismissed on 31/01/2023, one day before the limit. It loses its single finding
  // and the two of contract 1 remain.
  EXPECT_EQ(Mensagens(a, *Parametros("1", 0, 0, 0, pl::EncodeDate(2023, 2, 1))).size(), 2u);
  // A phase without the leave event type: nothing.
  Sql("DELETE FROM ESOCIALFASEAMENTO WHERE TIPOEVENTO = 2");
  // The row of event type 1 is still there. The audit must not fall back on it when the date for
  // leaves is missing.
  EXPECT_TRUE(Mensagens(a, *Parametros("1")).empty());
}

// ---- Company group, branch and organogram -----------------------------------------------------------

TEST_P(CasosAuditoriaEsocial, GrupoEmpresaFilialEOrganogramaSemLotacao) {
  // Checks which audits the company group creates from its code, without running them: 2000 gives
  // the RAT audit and nothing else, and 950 gives an empty list, not an error.
  TnMoxAuditorEmpresa grupo("2000", nullptr);
  ASSERT_EQ(grupo.Auditorias().size(), 1u);
  EXPECT_NE(dynamic_cast<TnMoxAuditoriaPercPartRatGPS*>(grupo.Auditorias()[0].get()), nullptr);
  EXPECT_TRUE(TnMoxAuditorEmpresa("950", nullptr).Auditorias().empty());

  Empresa(2, "Empresa Dois");
  // Gives company 2 a location in its establishment configuration, so the branch audit has company
  // 1 as its one finding.
  Sql("UPDATE CFGESTABMOX SET CODIGOLOTACAO = 1 WHERE CODIGOEMPRESA = 2");
  // Node 02 of company 1 has a location and is skipped. The nodes 01 of both companies have none,
  // so one finding is expected for company 1 and two for the run over both.
  for (const auto& [empresa, classif, lotacao] : std::vector<std::tuple<int, const char*, pl::Variant>>{
           {1, "01", pl::Variant::Null()}, {1, "02", 5}, {2, "01", pl::Variant::Null()}})
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, CODIGOLOTACAO) "
        "VALUES (:E, 1, :C, 'Setor', :L)",
        pl::VarArrayOf({empresa, std::string(classif), lotacao}));
  TnMoxAuditoriaEstabSemLotacao estab;
  EXPECT_EQ(Mensagens(estab, *Parametros("")),
            (std::vector<std::string>{"Empresa: 1 - Empresa Teste | Filial: 1 - Empresa Teste ->  Configuração de "
                                      "Filial (DMCfgEstabMox) sem Lotação informada."}));
  EXPECT_EQ(estab.Resultados()[0]->ChaveRegistro(), (TnVariantArray{pl::Variant(1), pl::Variant(1)}));
  // A second run adds its findings.
  EXPECT_EQ(Mensagens(estab, *Parametros("1")).size(), 2u);
  TnMoxAuditoriaOrganogramaSemLotacao org;
  EXPECT_EQ(Mensagens(org, *Parametros("1")),
            (std::vector<std::string>{"Empresa: 1 - Empresa Teste | Filial: 1 - Empresa Teste | Organograma: 01 - "
                                      "Setor ->  Organograma sem Lotação informada."}));
  // The classification is kept as text in the key, because as a number 01 would lose its leading
  // zero and no longer match the node.
  EXPECT_EQ(org.Resultados()[0]->ChaveRegistro(),
            (TnVariantArray{pl::Variant(1), pl::Variant(1), pl::Variant(std::string("01"))}));
  // A new object, so the two findings come from this run alone, whatever the audit does with
  // earlier ones.
  TnMoxAuditoriaOrganogramaSemLotacao org2;
  EXPECT_EQ(Mensagens(org2, *Parametros("")).size(), 2u);
}

// ---- 930 ---------------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaEsocial, CadastroGeralParcialPorGrupoEContrato) {
  // Contracts 1 and 2 come from the standard scenario. The added ones each get a person with the
  // same number, except contract 3, so there is no person 3 and person 2 is found twice.
  for (int c = 3; c <= 8; ++c) {
    TContratoTeste t;
    t.Contrato = c;
    t.Pessoa = c == 3 ? 2 : c;  // person 2 has contracts 2 and 3
    fab_.Contrato(t);
  }
  // Every address complete.
  Sql("UPDATE FUNCPESSOA SET CODIGOTIPOLOGR = 1, ENDERECO = 'Rua A', NUMEROENDER = '10', SIGLAESTADO = 'SP', "
      "CODIGOMUNIC = 1, CEP = '01000000'");
  // 1: naturalised, only the decree number missing.
  Sql("UPDATE FUNCPESSOA SET NACIONALIDADE = 20, PORTNATDATA = :D, DATANATURAL = :D WHERE CODIGOFUNCPESSOA = 1",
      DiaSql(2010, 1, 1));
  // 2: licence with only the category.
  Sql("UPDATE FUNCPESSOA SET CATEGCNH = 'B' WHERE CODIGOFUNCPESSOA = 2");
  // 4: RG without issuing body nor state; 5: with the body, without the state.
  Sql("UPDATE FUNCPESSOA SET NUMERORG = '11' WHERE CODIGOFUNCPESSOA = 4");
  // Person 4 lacks both the issuing body and the state, yet the expected text names just the body.
  // The state is named once the body is filled in, as it is for person 5.
  Sql("UPDATE FUNCPESSOA SET NUMERORG = '12', CODIGOORGAOEMISSORRG = 1 WHERE CODIGOFUNCPESSOA = 5");
  // 6: naturalised with foreigner data partly filled, and without its postal code.
  Sql("UPDATE FUNCPESSOA SET NACIONALIDADE = 20, DATACHEGADA = :D, CEP = NULL WHERE CODIGOFUNCPESSOA = 6",
      DiaSql(2000, 1, 1));
  // 7: licence with only the issue and first-licence dates missing; a
  // council with only its dates missing; a RIC with only its state missing.
  Sql("UPDATE FUNCPESSOA SET CNHFUNC = '9', CODIGOORGAOEMISSORCNH = 1, CATEGCNH = 'B', VALIDCNH = :D, "
      "UFCNH = 'SP', CODIGOCONSELHO = 3, NUMEROREGIST = '77', RICNUMERO = '5', CODIGOORGAOEMISSORRIC = 1, "
      "RICMUNIC = 1, RICDATAEXPED = :D WHERE CODIGOFUNCPESSOA = 7",
      DiaSql(2030, 1, 1));
  // 8: born abroad without the country, council without its number, RIC
  // without its issuing body.
  Sql("UPDATE FUNCPESSOA SET NACIONALIDADE = 15, CODIGOCONSELHO = 2, RICNUMERO = '6' WHERE CODIGOFUNCPESSOA = 8");
  // Person 2 has the licence category and nothing else, which is enough for the other licence
  // fields to be required. The issue and first-licence dates are not in the list, and person 7,
  // who lacks just those, produces no finding. The names end in commas and the last one in a full
  // stop.
  const std::string cnh = "\r\n\tDados Faltante de CNH\r\n\t\tNúmero CNH,\r\n\t\tOrgão Emissor CNH,\r\n\t\tValidade "
                          "CNH,\r\n\t\tUF de Emissão da CNH.";
  // Compared in order, by person and then by section within the text. Groups a person has not
  // started to fill in stay out of the message. Person 7 has no entry because the fields missing
  // there are not required ones.
  const std::vector<std::string> esperados = {
      "Empresa: 1 - Cadastro Geral: 1 - Funcionário 1\r\n\tDados Faltante Naturalizado Brasileiro\r\n\t\tNúmero "
      "Portaria.",
      "Empresa: 1 - Cadastro Geral: 2 - Funcionário 2" + cnh,
      "Empresa: 1 - Cadastro Geral: 2 - Funcionário 2" + cnh,
      "Empresa: 1 - Cadastro Geral: 4 - Funcionário 4\r\n\tDados Faltante de RG\r\n\t\tÓrgão Emissor RG.",
      "Empresa: 1 - Cadastro Geral: 5 - Funcionário 5\r\n\tDados Faltante de RG\r\n\t\tSigla Estado Emissor RG.",
      "Empresa: 1 - Cadastro Geral: 6 - Funcionário 6\r\n\tDados Faltante de Endereço\r\n\t\tCep.\r\n\tDados "
      "Faltante de Estrangeiro\r\n\t\tTipo Visto,\r\n\t\tCasado(a) com Brasileiro(a),\r\n\t\tFilhos "
      "Brasileiros,\r\n\t\tNúmero Carteira RNE,\r\n\t\tOrgão Emissor RNE.\r\n\tDados Faltante Naturalizado "
      "Brasileiro\r\n\t\tNúmero Portaria,\r\n\t\tData Portaria,\r\n\t\tData Naturalização.",
      "Empresa: 1 - Cadastro Geral: 8 - Funcionário 8\r\n\tDados Faltante Brasileiro Nascido No Exterior\r\n\t\tPais "
      "Origem.\r\n\tDados Faltante de Conselho\r\n\t\tNúmero Registro.\r\n\tDados Faltante de RIC\r\n\t\tÓrgão "
      "Emissor RIC.",
  };
  TnMoxAuditoriaCadastroGeralDados a;
  EXPECT_EQ(Mensagens(a, *Parametros("")), esperados);
  // This is the second finding of person 2, the one from contract 3. The key holds the person
  // alone, so it equals the key of the finding before it.
  EXPECT_EQ(a.Resultados()[2]->ChaveRegistro(), (TnVariantArray{pl::Variant(2)}));
  EXPECT_EQ(Empresas(a)[0], 1);
  // Contract 3 dismissed before the limit date: one finding for person 2.
  Sql("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCCONTR = 3", DiaSql(2023, 1, 31));
  // Contract 3 drops out because it was dismissed before 01/01/2024. Person 2 is still reported
  // through contract 2, which leaves six of the seven findings.
  EXPECT_EQ(Mensagens(a, *Parametros("1", 0, 0, 0, pl::EncodeDate(2024, 1, 1))).size(), 6u);
  EXPECT_EQ(Mensagens(a, *Parametros("1")).size(), 7u);
  EXPECT_TRUE(Mensagens(a, *Parametros("2")).empty());
  EXPECT_THROW(a.Executar(*Parametros("1' OR '1'='1")), pl::Exception);
  // The run for company 2 has already emptied the list, and the failed run must not add to it.
  EXPECT_TRUE(a.Resultados().empty());
}

// ---- 810 ---------------------------------------------------------------------------------------------

TEST(AuditoriaEsocialCadInicial, TabelasDoGrupoCadastroEModulos) {
  // A plain TEST without the fixture: it opens no database and checks what the classes answer from
  // their own tables and the schema catalogue.
  std::vector<std::string> tabelas;
  const TnMoxAuditorEsocial grupo("810;820", nullptr);
  for (const auto& a : grupo.Auditorias()) tabelas.push_back(a->TabelaAuditoria());
  // Code 810 expands into one audit per table, in this fixed order, and 820 adds its single audit
  // after them. The table audits answer with the table name and the last one with its class name.
  EXPECT_EQ(tabelas, (std::vector<std::string>{"ESTAB", "EVENTO", "LOTACAO", "CARGO", "FUNCPESSOA", "FUNCCONTRATO",
                                               "FUNCSALARIO", "DEPENDENTE", "TnMoxAuditoriaClassificacaoTributaria"}));
  // Every catalogued column is one the schema creates.
  for (const pl::TnCampoControle& c : pl::TnEstruturaHistoricoEscrituracaoDigital::PegarCamposControleAlteracao())
    EXPECT_TRUE(pl::ColunaDoSchema(c.Tabela, c.Campo)) << c.Tabela << "." << c.Campo;
  // The columns come in key order, separated by commas and without blanks. The lookup ignores
  // letter case, and an unknown table gives an empty text instead of an exception.
  EXPECT_EQ(pl::PegarChavePrimaria("FUNCSALARIO"), "CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL,SEQ");
  EXPECT_EQ(pl::PegarChavePrimaria("funcpessoa"), "CODIGOFUNCPESSOA");
  EXPECT_EQ(pl::PegarChavePrimaria("NAOEXISTE"), "");
  EXPECT_TRUE(pl::ColunaDoSchema("FUNCPESSOA", "NACIONALIDADE"));  // added by ALTER TABLE
  // CONSTRAINT is a word of the table definition and not a column, so the catalogue must not list
  // it as one.
  EXPECT_FALSE(pl::ColunaDoSchema("FUNCPESSOA", "CONSTRAINT"));
  // A table name with the registration module expected for it. The prefix varies by table, one
  // name also gets a suffix, and the letters after the prefix keep the case they were given in, as
  // Estab shows.
  struct Caso {
    const char* tabela;
    const char* cadastro;
  };
  for (const Caso& c : {Caso{"EVENTO", "TnMoxDMEVENTO"}, Caso{"DEBITOSINDICAL", "TnZorDMDEBITOSINDICALEmpresa"},
                        Caso{"ESTADO", "TnKivDMESTADO"}, Caso{"Estab", "TnKivDMEstab"},
                        Caso{"TIPOLOGRADOURO", "TnArqDMTIPOLOGRADOURO"}, Caso{"MUNICIPIO", "TnKivDMMUNICIPIO"}})
    EXPECT_EQ(TnMoxAuditoriaEsocialCadInicial(c.tabela).Cadastro(), c.cadastro);
  // A table with a title of its own gives that title; one without falls back on the table name.
  EXPECT_EQ(TnMoxAuditoriaEsocialCadInicial("EVENTO").Descricao(), "Eventos");
  EXPECT_EQ(TnMoxAuditoriaEsocialCadInicial("MOTIVO").Descricao(), "MOTIVO");
  EXPECT_TRUE(TnMoxAuditoriaEsocialCadInicial::VerificarTabelaExcecao("ESOCIALTRANSACAO"));
  EXPECT_TRUE(TnMoxAuditoriaEsocialCadInicial::VerificarTabelaExcecao("HORARIOEMPRESA"));
  EXPECT_FALSE(TnMoxAuditoriaEsocialCadInicial::VerificarTabelaExcecao("EVENTO"));
}

TEST_P(CasosAuditoriaEsocial, CadastroInicialDeEventosAbaixoDe5000) {
  // The event table has no company column, so the findings take the company from this variable. It
  // has to be set before the audit runs.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO) VALUES (4999, NULL, 1)");
  // Has two null columns and would be reported if it were in range. It shows that the limit of
  // 5000 is exclusive, with 4999 just inside it.
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO) VALUES (5000, NULL, NULL)");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO) VALUES (10, 'Dez', NULL)");
  TnMoxAuditoriaEsocialCadInicial a("EVENTO");
  // Each text has three parts: the key, the null columns by caption, and the filters the record
  // passed. Null columns that are not the cause for that record are not named: event 10 lists the
  // type and 4999 the description.
  EXPECT_EQ(Mensagens(a, *Parametros()),
            (std::vector<std::string>{
                " Resultado do Registro: \"Evento=10\"\r\nCampos nulos: \r\nTipo do Evento\r\n\r\nFiltros : \r\n"
                "\"Evento\" < (5000): OK;\r\n",
                " Resultado do Registro: \"Evento=4999\"\r\nCampos nulos: \r\nDescrição\r\n\r\nFiltros : \r\n"
                "\"Evento\" < (5000): OK;\r\n"}));
  EXPECT_EQ(Empresas(a), (std::vector<int>{1, 1}));
  EXPECT_EQ(a.Resultados()[1]->ChaveRegistro(), (TnVariantArray{pl::Variant(std::string("4999"))}));
  // Running again gives the same findings once; without an active company
  // the findings carry -1.
  pl::RemoverExternalVar("gCodigoEmpresaAtiva");
  EXPECT_EQ(Mensagens(a, *Parametros()).size(), 2u);
  // The filter is built when the audit runs, so this checks that a second run does not add it
  // again and repeat the filter line in the messages.
  EXPECT_EQ(a.CamposFiltrar().size(), 1u);
  EXPECT_EQ(Empresas(a), (std::vector<int>{-1, -1}));
}

TEST_P(CasosAuditoriaEsocial, CadastroInicialSemColunasVerificadasNemCaptions) {
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (7, 'Sete')");
  Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (12, NULL)");
  // No column under change control, no registration module: every row,
  // keys in text order, captions empty.
  TnMoxAuditoriaEsocialCadInicial a("MOTIVO");
  // As text, 12 sorts before 7, so a numeric order would fail here. Reason 7 is listed although
  // both of its fields are filled in, because without checked columns no row is left out. The
  // empty caption is what leaves the equals sign at the start of the key.
  EXPECT_EQ(Mensagens(a, *Parametros()),
            (std::vector<std::string>{" Resultado do Registro: \"=12\"", " Resultado do Registro: \"=7\""}));
  EXPECT_EQ(a.Descricao(), "MOTIVO");
  // Neither text is the name of a table in the schema. The constructor has to accept them, since
  // it runs outside EXPECT_THROW, and Executar is where the exception is expected.
  for (const char* tabela : {"NAOEXISTE", "EMPRESA; DELETE FROM EMPRESA"}) {
    TnMoxAuditoriaEsocialCadInicial b(tabela);
    EXPECT_THROW(b.Executar(*Parametros()), pl::Exception) << tabela;
  }
  // The standard scenario has one company, and it must still be there after the rejected runs.
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM EMPRESA")->FieldByName("N")->AsInteger(), 1);
}

TEST_P(CasosAuditoriaEsocial, CadastroInicialDePessoasDaEmpresaAtiva) {
  Empresa(2, "Empresa Dois");
  // No person is given, and the expected texts show that contract 9 gets a person of its own,
  // number 9. That makes it the one person of company 2.
  TContratoTeste c9;
  c9.Empresa = 2;
  c9.Contrato = 9;
  fab_.Contrato(c9);
  // Fills in the three checked columns of person 2, so person 1 is the only finding for company 1.
  Sql("UPDATE FUNCPESSOA SET NACIONALIDADE = 10, CODIGOORGAOEMISSORRG = 1, SIGLAESTADORG = 'SP' "
      "WHERE CODIGOFUNCPESSOA = 2");
  TnMoxAuditoriaEsocialCadInicial a("FUNCPESSOA");
  // No active company: company 0 is asked, nothing is reported.
  EXPECT_TRUE(Mensagens(a, *Parametros()).empty());
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  // The selection asks for company 2 while the active company is 1, and the finding is of company
  // 1: for people the active company decides and the selection is not used.
  EXPECT_EQ(Mensagens(a, *Parametros("2")),
            (std::vector<std::string>{" Resultado do Registro: \"Cadastro Geral=1-Funcionário 1 \"\r\nCampos nulos: "
                                      "\r\nNacionalidade\r\nÓrgão Emissor RG\r\nEstado Emissor RG\r\n"}));
  EXPECT_EQ(Empresas(a), std::vector<int>{1});
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro(), (TnVariantArray{pl::Variant(std::string("1"))}));
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  EXPECT_EQ(Mensagens(a, *Parametros()).size(), 1u);
  EXPECT_EQ(Empresas(a), std::vector<int>{2});

  // Contracts: the company of the key; dismissed before the limit date left out.
  Sql("UPDATE FUNCCONTRATO SET CATEGESOCIAL = NULL WHERE CODIGOFUNCCONTR IN (2, 9)");
  TnMoxAuditoriaEsocialCadInicial c("FUNCCONTRATO");
  EXPECT_EQ(Mensagens(c, *Parametros("")),
            (std::vector<std::string>{
                " Resultado do Registro: \"Empregado=2-Funcionário 2 \"\r\nCampos nulos: \r\nCategoria eSocial\r\n",
                " Resultado do Registro: \"Empregado=9-Funcionário 9 \"\r\nCampos nulos: \r\nCategoria eSocial\r\n"}));
  // The active company is still 2 at this point, but contracts have the company in their key, and
  // the findings take it from there.
  EXPECT_EQ(Empresas(c), (std::vector<int>{1, 2}));
  EXPECT_EQ(c.Resultados()[1]->ChaveRegistro(),
            (TnVariantArray{pl::Variant(std::string("2")), pl::Variant(std::string("9"))}));
  Sql("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOFUNCCONTR = 9", DiaSql(2023, 1, 31));
  // Contract 9 was dismissed on 31/01/2023, before the limit of 01/01/2024, so contract 2 is the
  // one left. The start of the period is 0 here.
  EXPECT_EQ(Mensagens(c, *Parametros("", 0, 0, pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 1, 1))).size(), 1u);
  // Another branch: none.
  TnMoxAuditoria run;
  // Built by hand because Parametros has no argument for branches. Contract 2 of company 1 would
  // still be reported without the branch filter, so an empty result shows that the filter is
  // applied.
  run.Empresas = "1";
  run.Filiais = "2";
  run.CompetFin = pl::EncodeDate(2024, 3, 1);
  EXPECT_TRUE(Mensagens(c, *run.Pegarparametros()).empty());
}

// For a table with history, the row in force at the end of the period is checked and not the whole
// history. The 2020 row lacks the journey type and the one of 01/02/2024 has it, so the outcome
// depends on the period alone.
TEST_P(CasosAuditoriaEsocial, CadastroInicialDeHistoricoNaLinhaEmVigor) {
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  auto escala = [](pl::TDateTime inicio, const pl::Variant& tipo) {
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, TIPOJORNADA) "
        "VALUES (1, 1, :D, 1, :T)",
        pl::VarArrayOf({pl::Variant::FromDate(inicio), tipo}));
  };
  escala(pl::EncodeDate(2020, 1, 1), pl::Variant::Null());
  escala(pl::EncodeDate(2024, 2, 1), 1);
  TnMoxAuditoriaEsocialCadInicial a("FUNCESCALA");
  // At the end of March the February row is in force: nothing.
  EXPECT_TRUE(Mensagens(a, *Parametros()).empty());
  // At the end of January the 2020 row is.
  const std::vector<std::string> r =
      Mensagens(a, *Parametros("1", 0, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 1, 1)));
  ASSERT_EQ(r.size(), 1u);
  // All three key columns appear in the text, and the date is written as day, month and year. The
  // key of the finding holds the same three values as text, the date included.
  EXPECT_EQ(r[0], " Resultado do Registro: \"Empresa=1\" \"Empregado=1\" \"Data Inicial=01/01/2020\"\r\nCampos "
                  "nulos: \r\nTipo de Jornada\r\n");
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro(),
            (TnVariantArray{pl::Variant(std::string("1")), pl::Variant(std::string("1")),
                            pl::Variant(std::string("01/01/2020"))}));
  EXPECT_TRUE(Mensagens(a, *Parametros("2", 0, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 1, 1))).empty());
}

// ---- Admission transaction lookup --------------------------------------------------------------------

TEST_P(CasosAuditoriaEsocial, TransacaoDeAdmissaoPorStatusEContrato) {
  Empresa(2, "Empresa Dois");
  // Inserts a transaction and its detail row, which is where the contract is stored. S-2300 has
  // its own detail table. The other events used here, S-2206 included, go to the one of S-2200, so
  // that alteration can be told from an admission by its event alone.
  auto transacao = [](int empresa, long long codigo, const char* evento, int status, int contrato) {
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (:E, :C, :V, :S)",
        pl::VarArrayOf({empresa, pl::Variant(static_cast<std::int64_t>(codigo)), std::string(evento), status}));
    const std::string tabela = std::string(evento) == "S-2300" ? "ESOCIALDADOSS2300" : "ESOCIALDADOSS2200";
    Sql("INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (:E, :C, :F)",
        pl::VarArrayOf({empresa, pl::Variant(static_cast<std::int64_t>(codigo)), contrato}));
  };
  transacao(1, 100, "S-2200", 3, 1);
  // The code exceeds 2147483647, so it is passed as a 64-bit value here and has to come back whole
  // from the lookup.
  transacao(1, 5000000000LL, "S-2300", 3, 2);
  transacao(1, 102, "S-2206", 3, 7);  // an alteration, never an admission
  transacao(1, 103, "S-2200", 1, 3);
  transacao(2, 104, "S-2200", 3, 1);
  struct Caso {
    int empresa, status;
    const char* valor;
    long long esperado;
  };
  // With no contract given, company 1 and status 3 match 100 and 5000000000, and the larger is
  // returned. Contract 7 has just the alteration and gives 0. For contracts 1 and 3 the result is
  // 100, because the transaction of contract 3 has status 1. Company 2 gives its own 104 for the
  // same contract number.
  for (const Caso& c : {Caso{1, 3, "1", 100}, Caso{1, 3, "2", 5000000000LL}, Caso{1, 3, "7", 0},
                        Caso{1, 3, "", 5000000000LL}, Caso{1, 3, "1;3", 100}, Caso{1, 1, "", 103},
                        Caso{1, 9, "", 0}, Caso{2, 3, "", 104}, Caso{3, 3, "", 0}}) {
    TnMoxVerificareSocialTransacaoEnvio v;
    v.CodigoEmpresa = c.empresa;
    v.Status = c.status;
    v.Valor = c.valor;
    v.Tabela = "FUNCCONTRATO";
    v.Campo = "CODIGOFUNCCONTR";
    // A value that no case expects. If the lookup finds nothing it must write 0 over it, so a
    // field left untouched makes the test fail.
    v.CodigoeSocialTransacao = 42;
    v.VerificareSocialTransacaoEnvio();
    EXPECT_EQ(v.CodigoeSocialTransacao, c.esperado) << c.empresa << " " << c.status << " " << c.valor;
  }
  TnMoxVerificareSocialTransacaoEnvio v;
  v.CodigoEmpresa = 1;
  v.Valor = "1' OR '1'='1";
  // The value is not a list of contracts, so the lookup throws and the transaction code stays at
  // 0.
  EXPECT_THROW(v.VerificareSocialTransacaoEnvio(), pl::Exception);
  EXPECT_EQ(v.CodigoeSocialTransacao, 0);
}

}  // namespace teste
