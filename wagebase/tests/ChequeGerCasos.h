#pragma once
// Salary cheques on Firebird and on PostgreSQL: the kinds of payment, the
// pension parts, the period, bank and order options, the third parties' net
// values, the refusal of numbers already used and the deletion of a range.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/salarypayment/nmoxOChequeGer.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class ChequeGer : public BancoRegras {
 protected:
  // Company 1, establishment 1 with its account 555 at bank 1 agency 100.
  // Contract 1 (bank 1) paid in periods 10 and 11 the same net 1000;
  // contract 2 (bank 237) 700 in period 10; contract 3 paid by bank credit.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Um"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB", pl::VarArrayOf({1, 1, "Matriz"}));
    for (int b : {1, 237}) {
      Inserir("BANCO", "CODIGOBANCO, NOMEBANCO", pl::VarArrayOf({b, "Banco " + std::to_string(b)}));
      Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA", pl::VarArrayOf({b, 100}));
    }
    Inserir("ESTABAGENCIA", "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA",
            pl::VarArrayOf({1, 1, 1, 100, "555"}));
    for (int per : {10, 11})
      Inserir("PERIODOCALCULO",
              "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, "
              "DATAPGTO",
              pl::VarArrayOf({1, per, 11, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
    Contrato(1, "Carla", 1, 2);
    Contrato(2, "Alberto", 237, 2);
    Contrato(3, "Bia", 1, 3);
    Liquido(1, 10, 1000);
    Liquido(1, 11, 1000);
    Liquido(2, 10, 700);
    Liquido(3, 10, 900);
  }

  static void Contrato(int contr, const std::string& nome, int banco, int modoPgto) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", pl::VarArrayOf({contr, nome}));
    Inserir(
        "FUNCCONTRATO",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, MODOPGTO, CODIGOBANCO",
        pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), modoPgto, banco}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "0" + std::to_string(contr)}));
  }
  static void Liquido(int contr, int per, double valor) {
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA",
            pl::VarArrayOf({1, contr, per, D(2020, 1, 1), D(2025, 7, per - 6)}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, contr, per, 5020, valor}));
  }
  // Contract 1's vacation paid in two receipts of 800 and 200.
  static void Ferias() {
    for (int seq : {1, 2}) {
      Inserir("RECIBOFERIAS",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAPGTO",
              pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 10), seq, D(2025, 7, 8)}));
      Inserir(
          "FERIASEVENTO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
          "VALOREVENTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 10), seq, 5020, seq == 1 ? 800.0 : 200.0}));
    }
  }
  // A pension of contract 1 paid with period 10.
  static void Pensao() {
    Inserir("PENSAOJUD", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, MODOPGTO, CODIGOBANCO",
            pl::VarArrayOf({1, 1, 4, "Dora", 2, 1}));
    Inserir("CALCULOPENSAO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, VALORPENSAO, DATAPGTO",
            pl::VarArrayOf({1, 1, 1, 10, 4, 300.0, D(2025, 7, 4)}));
  }
  // Third party `terc` paid by cheque; one payment per list of services.
  static void Terceiro(int terc, const std::vector<std::vector<std::pair<int, double>>>& pagamentos) {
    Inserir("TERCEIRO", "CODIGOTERC, NOMETERC", pl::VarArrayOf({terc, "Terceiro " + std::to_string(terc)}));
    Inserir("TERCEIROBANCO", "CODIGOEMPRESA, CODIGOTERC, CODIGOBANCO, MODOPGTO",
            pl::VarArrayOf({1, terc, 1, 2}));
    int seq = 0;
    for (const auto& servicos : pagamentos) {
      ++seq;
      Inserir("TERCEIROPGTO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, DATAPGTO, CLASSIFORGAN",
              pl::VarArrayOf({1, terc, D(2025, 6, 1), seq, 1, D(2025, 7, 4), "09"}));
      for (const auto& [codigo, valor] : servicos)
        Inserir("TERCEIROPGTOSERVICO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR",
                pl::VarArrayOf({1, terc, D(2025, 6, 1), seq, codigo, valor}));
    }
  }

  struct Opcoes {
    std::string gerarValor;
    bool pensao = false;
    int ordenar = 3;
    int periodo = 0;
    int qualBanco = 2;
    int numero = 500;
    int opcao = 1;
    int ini = 0, fim = 0;
    int conta = 555;
  };
  static void Gerar(const Opcoes& o) {
    TmoxOChequeGer::Executar(1, 1, 1, 100, o.conta, o.numero, o.pensao, o.gerarValor,
                             pl::EncodeDate(2025, 7, 1), pl::EncodeDate(2025, 7, 1),
                             pl::EncodeDate(2025, 7, 31), "", "", "", o.ordenar, o.ini, o.fim, o.opcao,
                             o.periodo, "", o.qualBanco);
  }
  // "number nominal value [contract/benef/terc]" of every cheque by number.
  static std::vector<std::string> Cheques() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "SELECT NUMEROCHEQUE, NOMINAL, VALORCHEQUE, CODIGOFUNCCONTR, CODIGOBENEF, CODIGOTERC, ORIGEMDADO, "
        "CLASSIFORGAN FROM CHEQUE ORDER BY NUMEROCHEQUE");
    auto cod = [&](const char* c) {
      return ds->FieldByName(c)->IsNull() ? std::string("-")
                                          : std::to_string(ds->FieldByName(c)->AsInteger());
    };
    for (; !ds->Eof(); ds->Next())
      r.push_back(std::to_string(ds->FieldByName("NUMEROCHEQUE")->AsInteger()) + " " +
                  ds->FieldByName("NOMINAL")->AsString() + " " +
                  pl::FloatToStr(ds->FieldByName("VALORCHEQUE")->AsFloat()) + " " + cod("CODIGOFUNCCONTR") +
                  "/" + cod("CODIGOBENEF") + "/" + cod("CODIGOTERC") + " " + cod("ORIGEMDADO") + " " +
                  ds->FieldByName("CLASSIFORGAN")->AsString());
    return r;
  }
  using L = std::vector<std::string>;
  // The cheques without their numbers, sorted (payees equal in the order's
  // columns come in any order), after checking that the numbers run on
  // from 500.
  static L Pagos() {
    L r = Cheques(), s;
    for (std::size_t i = 0; i < r.size(); ++i) {
      const auto b = r[i].find(' ');
      EXPECT_EQ(r[i].substr(0, b), std::to_string(500 + i));
      s.push_back(r[i].substr(b + 1));
    }
    std::sort(s.begin(), s.end());
    return s;
  }
  static L Nomes() {
    L r;
    for (const auto& c : Cheques()) r.push_back(c.substr(4, c.find(' ', 4) - 4));
    return r;
  }
};

TEST_P(ChequeGer, EveryKindWhenNoneIsChosenEachPaymentOnce) {
  Ferias();
  Terceiro(5, {{{9000, 1000}, {9063, 100}}});
  Gerar({});
  // Two periods with the same net give two cheques; the vacation of two
  // receipts gives one cheque per receipt; contract 3 is paid by credit.
  EXPECT_EQ(Pagos(), (L{"Alberto 700 2/-/- 1 02", "Carla 1000 1/-/- 1 01", "Carla 1000 1/-/- 1 01",
                        "Carla 200 1/-/- 1 01", "Carla 800 1/-/- 1 01", "Terceiro 5 900 -/-/5 1 09"}));
  // Ordered by company, establishment and contract.
  EXPECT_EQ(Nomes(), (L{"Terceiro", "Carla", "Carla", "Carla", "Carla", "Alberto"}));
}

TEST_P(ChequeGer, KindsPensionsPeriodBankAndOrder) {
  Ferias();
  Pensao();
  Terceiro(5, {{{9000, 1000}}});
  struct Caso {
    const char* nome;
    Opcoes o;
    L cheques;
  } casos[] = {
      {"vacation and third parties",
       {"2;4"},
       {"Carla 200 1/-/- 1 01", "Carla 800 1/-/- 1 01", "Terceiro 5 1000 -/-/5 1 09"}},
      {"pension without kinds 1-3", {"4", true}, {"Terceiro 5 1000 -/-/5 1 09"}},
      {"payroll with its pension",
       {"1", true},
       {"Alberto 700 2/-/- 1 02", "Carla 1000 1/-/- 1 01", "Carla 1000 1/-/- 1 01", "Dora 300 1/4/- 1 01"}},
      {"one period",
       {"1", true, 3, 10},
       {"Alberto 700 2/-/- 1 02", "Carla 1000 1/-/- 1 01", "Dora 300 1/4/- 1 01"}},
      {"only the account's bank", {"1", false, 3, 0, 1}, {"Carla 1000 1/-/- 1 01", "Carla 1000 1/-/- 1 01"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    pl::ExecutarSQLDireto("DELETE FROM CHEQUE");
    Gerar(c.o);
    EXPECT_EQ(Pagos(), c.cheques);
  }
  // Orders: by name, by classification and name, none (one part and one
  // row per payee: the rows as read).
  const std::pair<int, L> ordens[] = {{2, {"Alberto", "Carla", "Carla", "Dora"}},
                                      {5, {"Carla", "Carla", "Dora", "Alberto"}}};
  for (const auto& [ordenar, nomes] : ordens) {
    SCOPED_TRACE(ordenar);
    pl::ExecutarSQLDireto("DELETE FROM CHEQUE");
    Gerar({"1", true, ordenar});
    EXPECT_EQ(Nomes(), nomes);
  }
  pl::ExecutarSQLDireto("DELETE FROM CHEQUE");
  Gerar({"4", false, 0});
  EXPECT_EQ(Nomes(), (L{"Terceiro"}));
}

TEST_P(ChequeGer, ThirdPartyNetFromEachPaymentsServiceSums) {
  struct Caso {
    const char* nome;
    std::vector<std::vector<std::pair<int, double>>> pagamentos;
    std::string valor;  // "" : no cheque
  } casos[] = {
      {"gross only", {{{9000, 1000}}}, "1000"},
      {"without ISS", {{{9000, 1000}, {9052, 100}}}, "900"},
      {"without other deductions", {{{9000, 1000}, {9063, 100}}}, "900"},
      {"every deduction",
       {{{9000, 1000}, {9051, 10}, {9063, 20}, {9069, 30}, {9050, 40}, {9053, 50}, {9052, 60}}},
       "790"},
      {"two gross lines and two INSS rows",
       {{{9000, 1000}, {9001, 500}, {9063, 50}, {9050, 100}, {9065, 20}}},
       "1330"},
      {"two payments", {{{9000, 1000}, {9063, 100}}, {{9002, 300}}}, "1200"},
      {"nothing left after ISS", {{{9000, 100}, {9063, 100}}}, ""},
  };
  int terc = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    pl::ExecutarSQLDireto("DELETE FROM CHEQUE");
    pl::ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO");
    pl::ExecutarSQLDireto("DELETE FROM TERCEIROPGTO");
    Terceiro(++terc, c.pagamentos);
    Gerar({"4"});
    EXPECT_EQ(Cheques(), c.valor.empty() ? L{}
                                         : L{"500 Terceiro " + std::to_string(terc) + " " + c.valor +
                                             " -/-/" + std::to_string(terc) + " 1 09"});
  }
}

TEST_P(ChequeGer, ANumberAlreadyUsedRefusesTheRun) {
  Inserir("CHEQUE",
          "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, NUMEROCHEQUE, VALORCHEQUE, "
          "NOMINAL",
          pl::VarArrayOf({1, 1, 1, 100, 555, 502, 10.0, "Antigo"}));
  const std::string msg = MensagemDe([] { Gerar({"1"}); });
  EXPECT_NE(msg.find("O cheque nº 502 já existe"), std::string::npos) << msg;
  EXPECT_EQ(Contar("CHEQUE"), 1);
  // Past the used number the run goes through.
  Gerar({"1", false, 3, 0, 2, 503});
  EXPECT_EQ(Contar("CHEQUE"), 4);
  EXPECT_EQ(Contar("CHEQUE", "NUMEROCHEQUE BETWEEN 503 AND 505"), 3);
}

TEST_P(ChequeGer, DeletionOfARangeAndAnUnknownAccount) {
  Gerar({"1"});
  ASSERT_EQ(Contar("CHEQUE"), 3);
  Opcoes apagar;
  apagar.opcao = 2;
  apagar.ini = 502;
  apagar.fim = 501;  // start above end: nothing
  Gerar(apagar);
  EXPECT_EQ(Contar("CHEQUE"), 3);
  apagar.ini = 501;
  apagar.fim = 502;
  Gerar(apagar);
  EXPECT_EQ(Cheques(), (L{"500 Carla 1000 1/-/- 1 01"}));

  Opcoes outra;
  outra.conta = 556;
  EXPECT_EQ(MensagemDe([&] { Gerar(outra); }), "Agência/Conta da Empresa não encontradas");
  outra.opcao = 2;
  outra.ini = 0;
  outra.fim = 999;
  EXPECT_EQ(MensagemDe([&] { Gerar(outra); }), "Agência/Conta da Empresa não encontradas");
  EXPECT_EQ(Contar("CHEQUE"), 1);
}

}  // namespace teste_regras
