/*
 * Runs the import of the time clock's history files end to end, one kind of history (leaves, jobs,
 * schedules, places) or a combination at a time. A test writes fixed-width records into the
 * fixture's folder with Gravar, then Rodar drives the import screen and returns its dialogs, its
 * exception and its message tree as one list of strings. The import works in two stages, and both
 * can be checked: Saida reads the converted file it leaves in the same folder, and Um reads the
 * rows stored from it. Rodar creates and destroys its own screen, so a test may call it several
 * times over the same files and database.
 */
#pragma once
// The time-clock registration history import: company 1 with employee 5
// (current place row in establishment 2) and employee 6 without place row;
// job 123, schedule 4, situation 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_import_vigilo {

// The values of the one FUNCLOCAL row (establishment 2, book 3, page 7, card 45) come back in the
// expected line of ImportVigiloLocais, so a change here has to be made there too. Schedule 4 is
// the only one, which makes schedule 9 unknown in ImportVigiloFalhasEChecagens.
inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (10, 'Mensalista')",
      "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (5, 'Doenca', '03')",
      "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (123, 'Operador')",
      "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (4, 'Diurna')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Beto')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 5, 1, 10, DATE '2024-01-02')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 6, 2, 10, DATE '2024-01-02')",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF, "
      "TIPOADMRAIS, TIPOADMCAGED, LIVROREG, FOLHALIVROREG, FICHAREG, TIPOAFASTSEFIP) VALUES (1, 5, DATE '2024-01-02', "
      "2, '1.1', 1, 2, 10, '3', '7', '45', 'N2')",
  };
}

// A leave record of the outside system (152 characters).
inline std::string Afast(const std::string& hora1, const std::string& contrato = "0000005") {
  // The widths are 5+7+10+2+5+5+3+3+10+5+10+1+80+6 = 152. A caller must pass seven characters for
  // the contract and five for the time, or the record is listed for its length and not for the
  // content under test.
  return "00001" + contrato + "10/03/2025" + "05" + hora1 + "02:00" + "003" + "001" + "12/03/2025" + "17:15" +
         "15/03/2025" + "S" + pl::PreencherDireita("Atestado", 80) + "XXXXXX";
}

class ImportVigiloFixture : public teste_tela_pasta::TelaComPastaFixture,
                            public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ImportVigiloFixture() : TelaComPastaFixture("impvigilo", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  // The date fixed by ImportVigiloLocais is reset here and not in the test, because a failed
  // ASSERT leaves the test body early and the next test would inherit it.
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    TelaComPastaFixture::TearDown();
  }
  // Dialog texts, then "<kind> <text>" of the tree (children indented).
  std::vector<std::string> Rodar(const std::string& quem) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPImportVigilo");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    t->SetControlValues("QuemImportar", quem);
    t->SetControlValues("PastaArq", pasta_.string());
    std::vector<std::string> r;
    // The callback writes into the local r, so it must be taken off again before Rodar returns.
    pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { r.push_back(d.Texto); });
    // An exception becomes one more entry of the list, after the dialogs. Catching it here also
    // lets the tree be read and the screen be destroyed after a failed run.
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    // The tree belongs to the screen and has to be read before the screen is destroyed.
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) {
      r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
      for (pl::TnNoMsg g : arv.Filhos(f)) r.push_back("  " + arv.No(g)->Texto);
    }
    pl::DestruirDMDefinitivo(dm);
    return r;
  }
  // Every record ends in CR LF, the last one too. No code page conversion is done, so records are
  // kept to plain ASCII.
  void Gravar(const std::string& nome, const std::vector<std::string>& registros) {
    std::string c;
    for (const std::string& x : registros) c += x + "\r\n";
    pl::GravarConteudoEmArquivo((pasta_ / nome).string(), c);
  }
  std::string Saida(const std::string& nome) const { return pl::LerArquivo((pasta_ / nome).string()); }
  // Fields are joined by "|" and each row ends in ";", so two fields give "123|1;" and a query
  // without rows gives an empty string.
  std::string Um(const std::string& sql) const {
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? "|" : "") + ds->Fields(i)->AsString();
      r += ";";
    }
    return r;
  }
};

// A job code "123" plus three blanks gets one zero in front; the row is
// stored through the job history module.
TEST_P(ImportVigiloFixture, ImportVigiloCargoGravado) {
  Gravar("HCargo.txt", {"00001" "0000005" "01/03/2025" "123   " "0001"});
  const auto r = Rodar("2");
  EXPECT_EQ(r, std::vector<std::string>{"5 FuncCargo.txt: 1 registro(s) importado(s)."});
  // The six characters "123   " become the seven of "0123   ", and the line gains a blank in
  // front. The zero exists only in the file: the stored code is 123.
  EXPECT_EQ(Saida("FuncCargo.txt"), " 00001000000501/03/20250123   0001\r\n");
  EXPECT_EQ(Um("SELECT CODIGOCARGO, CODIGOMOTIVO FROM FUNCCARGO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5"),
            "123|1;");
}

// Two job files of different extensions: the dialog names the mask and
// nothing is imported.
TEST_P(ImportVigiloFixture, ImportVigiloDoisArquivosDoMesmoTipo) {
  Gravar("HCargo.txt", {"00001" "0000005" "01/03/2025" "123   " "0001"});
  Gravar("HCargo.dat", {"00001" "0000005" "01/03/2025" "123   " "0001"});
  const auto r = Rodar("2");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], "Foi encontrado mais que um arquivo na Pasta, com diferentes extensões! Verifique os seguintes "
                  "arquivos:\r" + pl::IncluirBarraFinal(pasta_.string()) + "HCargo.*\rObs.: Elimine os arquivos "
                  "desnecessários deixando apenas o(s) correto(s).");
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCARGO"), "0;");
}

// Leaves: 08:30 gives 510 in sixteen digits; a record with a time that is
// not a number and one of the wrong length are listed, the others imported.
// With the place history also asked and no place file, nothing is imported.
TEST_P(ImportVigiloFixture, ImportVigiloAfastamentos) {
  // One good record, one whose minutes are "3x", and one that is too short.
  Gravar("Afasta.txt", {Afast("08:30"), Afast("08:3x", "0000006"), "curto"});
  // Times turn into minutes: 02:00 is 120, 08:30 is 510 and 17:15 is 17 * 60 + 15 = 1035. The
  // situation grows from "05" to five digits and the note from 80 to 100 characters.
  const std::string linha = std::string(" 00001" "0000005" "10/03/2025" "00005") + "0000000000000120" + "0003" +
                            "0000000000000510" + "001" + "12/03/2025" + "0000000000001035" + "15/03/2025" + "0" +
                            "0000" + "0" + "0" + "1" + pl::PreencherDireita("Atestado", 100) + "\r\n";
  // Four entries are expected: the dialog about the missing place file, the heading of the
  // rejected records and its two children. The leave file is already converted at this point, yet
  // its rows are not stored.
  auto r = Rodar("1;8");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], "Pasta ou Nome de Arquivo incorreto!\r" + pl::IncluirBarraFinal(pasta_.string()) + "HLocal.*");
  EXPECT_EQ(r[1], "1 Registros não convertidos (não importados):");
  EXPECT_EQ(r[2], "  Afasta.txt, registro 2, empresa 00001, funcionário 0000006: hora ou número não inteiro (\"3x\")");
  EXPECT_EQ(r[3].rfind("  Afasta.txt, registro 3, empresa ", 0), 0u) << r[3];
  EXPECT_EQ(Saida("Afastamento.txt"), linha);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM AFASTAMENTO"), "0;");

  // The same leave file, asked for alone, now goes through. The rejected records are still in it,
  // so only the last entry is compared.
  r = Rodar("1");
  EXPECT_EQ(r.back(), "5 Afastamento.txt: 1 registro(s) importado(s).");
  EXPECT_EQ(Um("SELECT DATAAFAST, SEQ, CODIGOSIT, QTDEHORAFALTA, DIASLICMEDICA, HORAAFAST, DATATERMINO, HORATERMINO, "
               "DATAPREVTERMINO, EXAMERETORNO, PERDEDSR, OBSERV FROM AFASTAMENTO"),
            "10/03/2025|1|5|120|3|510|12/03/2025|1035|15/03/2025|1|0|Atestado;");
}

// Places: the current row completes the record; an employee without place
// row gives no line and is listed.
TEST_P(ImportVigiloFixture, ImportVigiloLocais) {
  // The converted line carries the current date and time, so the clock has to stand still for an
  // exact comparison.
  pl::SetDataHoraFixa(pl::StrToDateTime("20/03/2025 10:11:12"));
  Gravar("HLocal.txt", {"00001" "0000005" "01/03/2025" "1.2  ", "00001" "0000006" "01/03/2025" "1.2  "});
  const auto r = Rodar("8");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1], "  HLocal.txt, registro 2, empresa 00001, funcionário 0000006: funcionário sem local na data");
  EXPECT_EQ(r[2], "5 FuncLocal.txt: 1 registro(s) importado(s).");
  // Establishment, book, page and card come from the employee's existing row, padded with zeros: 3
  // gives 0003, 7 gives 007, 45 gives 0000045. The file itself supplies only the date and the
  // place 1.2.
  EXPECT_EQ(Saida("FuncLocal.txt"), std::string(" 00001" "0000005" "01/03/2025" "00002") +
                                        pl::PreencherDireita("1.2", 20) + "0999" + "0003" + "007" + "0000045" +
                                        "20/03/2025 10:11:12" + "02" + "10" + "02" + "00" + "00" + "00" + "\r\n");
  // Not everything is carried over: the new row has transfer kind 2 where the old one has 1, and
  // "00" where the old one has "N2".
  EXPECT_EQ(Um("SELECT CODIGOESTAB, CLASSIFORGAN, CODIGOMOTIVO, LIVROREG, FICHAREG, TIPOTRANSF, TIPOADMRAIS, "
               "TIPOAFASTSEFIP FROM FUNCLOCAL WHERE DATATRANSF = DATE '2025-03-01'"),
            "2|1.2|999|0003|0000045|2|2|00;");
}

// A row the registration refuses undoes its whole file and names the line;
// the checks of the panel and the empty selection.
TEST_P(ImportVigiloFixture, ImportVigiloFalhasEChecagens) {
  // The first record is valid and the second names schedule 9. The count of 0 below shows that the
  // valid one was undone as well.
  Gravar("HEscala.txt", {"00001" "0000005" "01/03/2025" "00004" "0001", "00001" "0000005" "02/03/2025" "00009" "0001"});
  auto r = Rodar("4");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], "erro FuncEscala.txt, linha 2: Escala não cadastrado(a): 9");
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCESCALA"), "0;");
  EXPECT_EQ(Rodar(""), std::vector<std::string>{"Selecione pelo menos uma das opções do Importar!"});
  // Rodar always fills in the folder, so the check for an empty one needs a screen of its own.
  pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPImportVigilo");
  auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
  t->SetControlValues("PastaArq", "");
  try {
    t->Executar();
    // ADD_FAILURE records the failure and goes on, so the screen is still destroyed below.
    ADD_FAILURE() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Favor Informar a Pasta de Geração do Arquivo!");
  }
  pl::DestruirDMDefinitivo(dm);
}

}  // namespace teste_import_vigilo
