#pragma once
// The employer-contribution option utility. Fixture: company 1 without the
// option, company 2 with it from January 2021.
//   Company 1: GPS table 1 (latest row FPAS 515, other entities 116 at
//   4.5 %); allocations 10 (type 1, none other: origin 1), 11 (type 0: none),
//   12 (type 2, other company 50 linked: origin 2), 13 (type 2, other
//   company 60 not linked: none); establishments 1 and 2 on GPS table 1;
//   an old tax allocation 99 and an old contribution row, thrown away.
//   eSocial closings: S-1299 of March and April 2021 accepted with the
//   S-5011 rates RAT 2, adjusted 1.5 for establishment 1; one of May
//   (RAT 3) rectified by an accepted one with the same rates as March; one
//   dated 2019, ignored.
//   Company 2: federal debits of the DCTFWeb from February 2021 and from
//   December 2020, and a debit of another origin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_util_patronal {

inline std::vector<std::string> Fixture() {
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL) VALUES (2, DATE '2021-01-01')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
      "'12345678000190')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 2, 'Filial', "
      "'12345678000271')",
      "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, 1, 1)",
      "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, 2, 1)",
      "INSERT INTO TABELAGPS (CODIGOEMPRESA, CODIGOTABGPS, DESCRTABGPS) VALUES (1, 1, 'Tabela Geral')",
      "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, TERCEIROS, PERCPARTETERC) VALUES "
      "(1, 1, DATE '2019-01-01', 507, 115, 5.8)",
      "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, TERCEIROS, PERCPARTETERC) VALUES "
      "(1, 1, DATE '2020-01-01', 515, 116, 4.5)",
      "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (50, 'Obra X', "
      "'98.765.432/0001-10')",
      "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP) VALUES (1, 50)",
      "INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, TIPOLOTACAO, CODIGOTABGPS, CODIGOOUTEMP) "
      "VALUES (1, 10, 'Geral', 1, 1, NULL)",
      "INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, TIPOLOTACAO, CODIGOTABGPS, CODIGOOUTEMP) "
      "VALUES (1, 11, 'Tipo zero', 0, 1, NULL)",
      "INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, TIPOLOTACAO, CODIGOTABGPS, CODIGOOUTEMP) "
      "VALUES (1, 12, 'Obra X', 2, 1, 50)",
      "INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, TIPOLOTACAO, CODIGOTABGPS, CODIGOOUTEMP) "
      "VALUES (1, 13, 'Obra sem vinculo', 2, 1, 60)",
      "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, CODIGOFPAS, TIPOLOTACAO) "
      "VALUES (1, 1, 99, 507, 1)",
      "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, CODIGOFPAS, TIPOLOTACAO) "
      "VALUES (2, 1, 99, 507, 1)",
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, DATALCTOCTR, CHAVEORIGEM) VALUES "
      "(2, 1, DATE '2021-02-01', 'MOX-DCTFWEB')",
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, DATALCTOCTR, CHAVEORIGEM) VALUES "
      "(2, 2, DATE '2020-12-01', 'MOX-DCTFWEB')",
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, DATALCTOCTR, CHAVEORIGEM) VALUES "
      "(2, 3, DATE '2021-02-01', 'OUTRA')",
  };
  // eSocial closings: transaction, date, status, rectified one, competence,
  // RAT, adjusted RAT.
  struct T {
    int id;
    const char* data;
    int status;
    const char* retif;
    const char* compet;
    int rat;
    const char* ajust;
  };
  const T ts[] = {{100, "2021-04-10", 8, "NULL", "2021-03-01", 2, "1.5"},
                  {101, "2021-05-10", 15, "NULL", "2021-04-01", 2, "1.5"},
                  {102, "2021-06-10", 8, "NULL", "2021-05-01", 3, "3.3"},
                  {103, "2021-06-20", 15, "102", "2021-05-01", 2, "1.5"},
                  {90, "2019-12-10", 8, "NULL", "2019-11-01", 2, "1.8"}};
  for (const T& t : ts) {
    const std::string id = std::to_string(t.id);
    r.push_back("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, DATA, EVENTO, STATUS, "
                "CODIGOESOCIALTRANSACAORETIF) VALUES (1, " + id + ", DATE '" + t.data + "', 'S-1299', " +
                std::to_string(t.status) + ", " + t.retif + ")");
    r.push_back("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES "
                "(1, " + id + ", DATE '" + t.compet + "', 1)");
    r.push_back("INSERT INTO ESOCIALEVENTORETORNO5011 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO) VALUES (1, " +
                id + ", 'S-5011')");
    r.push_back("INSERT INTO ESOCIALRET5011IDEESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, "
                "NRINSC, ALIQRAT, FAP, ALIQRATAJUST) VALUES (1, " + id + ", 'S-5011', 1, '12345678000190', " +
                std::to_string(t.rat) + ", 0.75, " + t.ajust + ")");
  }
  // The other company's return of March.
  r.push_back("INSERT INTO ESOCIALRET5011IDEESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, "
              "NRINSC, ALIQRAT, FAP, ALIQRATAJUST) VALUES (1, 100, 'S-5011', 2, '98765432000110', 3, 1.1, NULL)");
  return r;
}

class UtilPatronalFixture : public teste_tela_pasta::TelaComPastaFixture,
                            public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  UtilPatronalFixture() : TelaComPastaFixture("utilpatronal", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // Runs the screen (apply, or the revert button); the tree's lines, or
  // "erro " + the message.
  std::vector<std::string> Rodar(const std::string& empresas, bool reverter = false) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPUtilitarioCadastrosPatronal");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    t->SetControlValues("CodigoEmpresa", empresas);
    t->SetControlValues("DataConfiguracao", "01/2021");
    std::vector<std::string> r;
    try {
      if (reverter)
        t->GetForm().ClicarBotao("btnReverterConfiguracoes");
      else
        t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  static std::vector<std::string> Linhas(const std::string& sql) {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        std::string v = f->IsNull() ? "-" : f->AsString();
        if (!f->IsNull() && (f->DataType() == pl::ftFloat || f->DataType() == pl::ftBCD)) {
          char b[32];
          std::snprintf(b, sizeof b, "%.2f", f->AsFloat());
          v = b;
        }
        l += (i ? "|" : "") + v;
      }
      r.push_back(l);
    }
    return r;
  }
};

TEST_P(UtilPatronalFixture, UtilPatronalAplicaSoNaEmpresaSemOpcao) {
  EXPECT_EQ(Rodar("1;2"), (std::vector<std::string>{"5 Configuração Concluída para a empresa 1",
                                                    "5 A empresa 2 já tem configuração. Nada foi feito para ela!",
                                                    "5 Configuração Concluída."}));
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CAST(EXTRACT(YEAR FROM COMPETOPCAOCALCPATRONAL) * 100 + "
                   "EXTRACT(MONTH FROM COMPETOPCAOCALCPATRONAL) AS INTEGER) FROM CFGEMPRESAMOX ORDER BY 1"),
            (std::vector<std::string>{"1|202101", "2|202101"}));
  // Allocations 10 (origin 1) and 12 (origin 2) from the latest GPS row;
  // 11 (type 0) and 13 (other company not linked) get none; 99 is gone.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOOUTEMP, "
                   "DESCRICAOLOTACAO FROM LOTACAOTRIBUTARIA ORDER BY 1, 3"),
            (std::vector<std::string>{"1|1|10|515|1|-|Tabela Geral", "1|2|12|515|2|50|Obra X", "2|1|99|507|1|-|-"}));
  EXPECT_EQ(Linhas("SELECT ORIGEMLOTACAO, CODIGOLOTACAO, CAST(EXTRACT(YEAR FROM COMPETINICIAL) AS INTEGER), CODIGOTERCEIROS, "
                   "PERCENTUALTERCEIRO, SEQ FROM LOTACAOTRIBUTARIADET WHERE CODIGOEMPRESA = 1 ORDER BY 2"),
            (std::vector<std::string>{"1|10|1900|116|4.50|1", "2|12|1900|116|4.50|1"}));
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, ORIGEMLOTACAO, CODIGOLOTACAO, CAST(EXTRACT(YEAR FROM COMPETINICIAL) AS INTEGER), COMPETFINAL "
                   "FROM CFGESTABMOXLOTACAO ORDER BY 1"),
            (std::vector<std::string>{"1|1|10|1900|-", "2|1|10|1900|-"}));
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP, ORIGEMLOTACAO, CODIGOLOTACAO, ATIVIDADESIMPLES FROM OUTRAEMPEMPLOTACAO"),
            std::vector<std::string>{"50|2|12|2"});
  // FAP first seen in March 2021: rows of March and of 1 January; the
  // rectified May rates and the 2019 closing are left out.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESTAB, ANO, MES, PERCENTUALFAP, PERCENTUALRAT FROM "
                   "INTEGRACAOFAPESTAB ORDER BY 2, 3, 4"),
            (std::vector<std::string>{"1|1|2021|1|0.75|2.00", "1|1|2021|3|0.75|2.00"}));
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOOUTEMP, ANO, MES, PERCENTUALFAP, PERCENTUALRAT FROM "
                   "INTEGRACAOFAPOUTEMP ORDER BY 2, 3, 4"),
            (std::vector<std::string>{"1|50|2021|1|1.10|3.00", "1|50|2021|3|1.10|3.00"}));
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, ANO FROM INTEGRACAOFAP"), std::vector<std::string>{"1|2021"});
}

TEST_P(UtilPatronalFixture, UtilPatronalTodasConfiguradasNadaFeito) {
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = DATE '2022-01-01' WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(Rodar("1..2"),
            std::vector<std::string>{"5 Já existe configuração para a(s) empresa(s) selecionada(s). Nada foi feito!"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOTACAOTRIBUTARIA"), std::vector<std::string>{"2"});
}

// A statement that fails leaves the company as it was: two allocations of
// origin 1 on one GPS table give each establishment two links of the same
// start, which the key refuses.
TEST_P(UtilPatronalFixture, UtilPatronalFalhaDesfazAEmpresa) {
  pl::ExecutarSQLDireto("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, TIPOLOTACAO, CODIGOTABGPS) "
                        "VALUES (1, 14, 'Outra', 1, 1)");
  const auto r = Rodar("1");
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].rfind("erro ", 0), 0u) << r[0];
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = 1 AND COMPETOPCAOCALCPATRONAL IS NULL"),
            std::vector<std::string>{"1"});
  EXPECT_EQ(Linhas("SELECT CODIGOLOTACAO FROM LOTACAOTRIBUTARIA WHERE CODIGOEMPRESA = 1"),
            std::vector<std::string>{"99"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INTEGRACAOFAPESTAB"), std::vector<std::string>{"0"});
}

TEST_P(UtilPatronalFixture, UtilPatronalEstorno) {
  EXPECT_EQ(Rodar("1;2", true),
            std::vector<std::string>{"5 Selecione apenas uma empresa por vez para fazer o estorno!"});
  EXPECT_EQ(Rodar("1", true),
            std::vector<std::string>{"5 Não existe configuração para a empresa selecionada(s). Nada foi feito!"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFEDERAL"), std::vector<std::string>{"3"});
  // Company 2: its DCTFWeb debits from January 2021 on go, the older one
  // and the other origin's stay; the option is cleared.
  EXPECT_EQ(Rodar("2", true), std::vector<std::string>{"5 Estorno da empresa 2 Concluído"});
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL ORDER BY 1"), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(Linhas("SELECT COMPETOPCAOCALCPATRONAL FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = 2"),
            std::vector<std::string>{"-"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOTACAOTRIBUTARIA WHERE CODIGOEMPRESA = 2"), std::vector<std::string>{"0"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOTACAOTRIBUTARIA WHERE CODIGOEMPRESA = 1"), std::vector<std::string>{"1"});
}

}  // namespace teste_util_patronal
