/*
 * Runs the time-clock export against fixture rows and compares its messages and the bytes of the
 * generated file with fixed texts. Fixture supplies the SQL for both layouts, and
 * ExportVigiloFixture hands it to its base class. Rodar drives the screen's data module and
 * flattens dialogs, a thrown error and the message tree into one list of lines, in that order. The
 * file path is the same for each run in a test, so a test must read the file before it calls Rodar
 * again. The tests are parameterised, so a source that includes this header has to instantiate
 * them with database types.
 */
#pragma once
// The time-clock employee export in the older record format: company 1 with
// employee 5 (contract type 10, related to 7 for export) and employee 6 of
// type 20 without a relation; a 90-minute leave of employee 5 and a leave
// without hour of a situation without a relation; company 2 with employee 8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_export_vigilo {

// The standard layout: company 3 with José (employee 9, every optional row,
// a telephone without its leading zero, badge 123) and Maria (employee 11,
// telephone already with a zero, no CTPS, no dependants, no nationality);
// employee 12 has no accounting place and is not exported.
inline std::vector<std::string> FixturePadrao() {
  // The contracts here use type 10, which Fixture inserts, so these rows go in after that
  // function's own. The values matter for what the export does to them: the postal code 01234-567
  // loses its hyphen, the nine-digit CTPS is cut to 12345678, and the area code 11 gains a zero
  // where 011 stays as it is.
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Tres')",
      "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')",
      "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 100, 'São Paulo')",
      "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('MG', 200, 'Belo Horizonte')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (3, 1, 'Matriz', "
      "'12345678000199')",
      "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (3, 1, '1.1', "
      "'Produção')",
      "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (3, 40, 'Fabrica')",
      "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (31, 'Operador')",
      "INSERT INTO ORGAOEMISSOR (CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR) VALUES (1, 'SSP')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO, DATANASC, CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, "
      "BAIRRO, CEP, SIGLAESTADO, CODIGOMUNIC, DDDFONE, NUMEROFONE, DDDCELULAR, NUMEROCELULAR, ENDERELETR, "
      "SIGLAESTADONASC, CODIGOMUNICNASC, PISFUNC, CPFFUNC, NUMERORG, CODIGOORGAOEMISSORRG, SIGLAESTADORG, EMISSRG, "
      "NACIONALIDADE) VALUES (4, 'José Lima', '1', DATE '1980-01-02', 1, 'das Flores', '12', 'Centro', '01234-567', "
      "'SP', 100, '11', '5551234', '11', '999990000', 'jose@x.br', 'MG', 200, '12345678901', '11122233344', "
      "'MG123', 1, 'SP', DATE '2000-03-04', 10)",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO, DATANASC, CODIGOTIPOLOGR, ENDERECO, SIGLAESTADO, "
      "CODIGOMUNIC, DDDFONE, NUMEROFONE, SIGLAESTADONASC, CODIGOMUNICNASC) VALUES (5, 'Maria', '2', "
      "DATE '1990-06-07', 1, 'A', 'SP', 100, '011', '4444', 'SP', 100)",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO, CODIGOTIPOLOGR, SIGLAESTADO, CODIGOMUNIC, "
      "SIGLAESTADONASC, CODIGOMUNICNASC) VALUES (6, 'Abel', '1', 1, 'SP', 100, 'SP', 100)",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CHAPEIRA) VALUES (3, 9, 4, 10, DATE '2025-02-05', '123')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(3, 11, 5, 10, DATE '2025-02-06')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(3, 12, 6, 10, DATE '2025-02-06')",
      "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS) VALUES (3, 9, "
      "DATE '2025-02-05', '123456789')",
      "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
      "(3, 9, 1, 'Pedro Lima', 3, '1')",
      "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
      "(3, 9, 2, 'Rosa Lima', 3, '2')",
  };
  // Each text holds company, contract and start date, the first three columns of all three history
  // tables, so one text completes three inserts. The date repeats the contract's DATAADM. Employee
  // 9 gets VALUES (3, 9, DATE '2025-02-05', 1, '1.1', 1, 2, 10) in FUNCLOCAL.
  for (const char* k : {"3, 9, DATE '2025-02-05'", "3, 11, DATE '2025-02-06'", "3, 12, DATE '2025-02-06'"}) {
    const std::string v(k);
    r.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
                "TIPOTRANSF, TIPOADMRAIS, TIPOADMCAGED) VALUES (" + v + ", 1, '1.1', 1, 2, 10)");
    r.push_back("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (" + v +
                ", 31)");
    r.push_back("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (" + v +
                ", 2)");
  }
  // Employee 12 has to stay out of this list. It does have the place, job and schedule rows above,
  // so with a row here the test would no longer cover the exclusion.
  for (const char* k : {"3, 9, DATE '2025-02-05'", "3, 11, DATE '2025-02-06'"})
    r.push_back("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB) VALUES (" +
                std::string(k) + ", 40)");
  return r;
}

// Gives the rows of companies 1 and 2 for the older record format and then those of company 3 for
// the standard layout. All of them share one database, and a test picks between the companies with
// the Empresas value.
inline std::vector<std::string> Fixture() {
  // A relation has to be marked for export to count. Type 20 does have a row in TIPOCONTRRELAC,
  // but with EXPORTARTIPOCONTR '0', and is reported as unrelated; situation 6 reaches the same
  // kind of message by having no row at all in SITUACAORELAC. Type 10 and situation 5 carry the
  // flag '1'.
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (10, 'Mensalista')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (20, 'Estagiario')",
      "INSERT INTO TIPOCONTRRELAC (CODIGOTIPOCONTR, CODIGOTIPOCONTROUT, EXPORTARTIPOCONTR) VALUES (10, 7, '1')",
      "INSERT INTO TIPOCONTRRELAC (CODIGOTIPOCONTR, CODIGOTIPOCONTROUT, EXPORTARTIPOCONTR) VALUES (20, 8, '0')",
      "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (5, 'Ferias', '02')",
      "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (6, 'Doenca', '03')",
      "INSERT INTO SITUACAORELAC (CODIGOSIT, CODIGOSITOUTRO, EXPORTARSIT) VALUES (5, 3, '1')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, APELIDOFUNC, SEXO, DATANASC, PISFUNC, DEFFISICA) VALUES "
      "(1, 'Ana Souza', 'Ana', '2', DATE '1990-05-04', '123456789-0', '1')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO) VALUES (2, 'Beto', '1')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO) VALUES (3, 'Caio', '1')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, PERPGTO, "
      "EMITECARTAO, CHAPEIRA, TIPOVINCULO, CODIGOSIT) VALUES (1, 5, 1, 10, DATE '2025-02-03', 1, 1, '77', '10', 1)",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 6, 2, 20, DATE '2025-02-03')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(2, 8, 3, 10, DATE '2025-02-10')",
      "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS) "
      "VALUES (1, 5, DATE '2025-02-03', '4321', '12', 'SP')",
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, HORAAFAST, DATATERMINO, "
      "EXAMERETORNO) VALUES (1, 5, DATE '2025-02-20', 1, 5, 90, DATE '2025-02-25', '1')",
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES "
      "(1, 5, DATE '2025-02-21', 1, 6)",
  };
  // Every contract of the older format gets the same five history rows from its admission date, so
  // differences between these employees in the expected output come from the rows above.
  for (const char* k : {"1, 5, DATE '2025-02-03'", "1, 6, DATE '2025-02-03'", "2, 8, DATE '2025-02-10'"}) {
    const std::string v(k);
    r.push_back("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (" + v +
                ", 4)");
    r.push_back("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (" + v +
                ", 31)");
    r.push_back("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (" + v +
                ", 2)");
    r.push_back("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
                "CODIGOMOTIVO) VALUES (" + v + ", 1, 2, 1000, 9)");
    // Place '1.2' under the mask 9.99 is written as 120: the second level is two digits wide and
    // is filled with a zero on the right.
    r.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
                "TIPOADMRAIS) VALUES (" + v + ", 1, '1.2', 2)");
  }
  // The returned vector lives until the loop ends, so its strings can be moved out instead of
  // copied.
  for (std::string& c : FixturePadrao()) r.push_back(std::move(c));
  return r;
}

// Each test runs once per database type given as the parameter, with the expected texts unchanged,
// so the rows and the export have to give the same result on each type.
class ExportVigiloFixture : public teste_tela_pasta::TelaComPastaFixture,
                            public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ExportVigiloFixture() : TelaComPastaFixture("expvigilo", &Fixture) {}
  // GetParam is valid only within a parameterised test. The base class cannot reach this override
  // from its own constructor, since virtual calls made there stop at the base.
  pl::TTipoCon Tipo() const override { return GetParam(); }
  // Runs the export once and returns its visible outcome as lines. A check that refuses the input
  // arrives as "erro " plus the exception text, while a failure during the run arrives as a
  // message node of type 0, so the prefix tells the two apart. Values in extra replace the
  // defaults of the same name, and an empty text counts as a value: an empty DataInicial clears
  // the date.
  std::vector<std::string> Rodar(const TValores& extra) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPExportVigilo");
    // The cast is not checked at run time, so the class created under this name must derive from
    // TnDMDovodOroza.
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    // The defaults export February 2025 of company 1 under the outside code 7, which appears as
    // 0007 in the records.
    for (const auto& [a, v] : Com({{"VersaoPonto", "1"}, {"QuemExportar", "1;2"}, {"DataInicial", "01/02/2025"},
                                   {"DataFinal", "28/02/2025"}, {"Empresas", "1"}, {"EmpresasVigilo", "7"},
                                   {"MascOrganograma", "9.99"}, {"PastaArq", pasta_.string()}},
                                  extra))
      t->SetControlValues(a, v);
    std::vector<std::string> r;
    // The dialog register belongs to a shared instance and the callback holds a reference to the
    // local r, so the callback must not outlive this method.
    pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { r.push_back(d.Texto); });
    // Catching the error here makes it a line that a test can compare, and lets the steps below
    // release the callback and the data module.
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    // Has to happen before the method returns; a later dialog would otherwise write through a
    // dangling reference.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    // This reference points into the data module, so the tree is read before the module is
    // destroyed.
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    // Only the direct children of node 0 are read, so deeper nodes do not show in the result. The
    // number in front is the node type, such as the 5 before the path of the generated file.
    for (pl::TnNoMsg f : arv.Filhos(0)) r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }
  // The export chooses this file name itself; Rodar passes just the folder.
  std::string Arquivo() const { return (pasta_ / "TExPonto.txt").string(); }
};

TEST_P(ExportVigiloFixture, ExportVigiloRegistrosAntigos) {
  const auto r = Rodar({});
  // Two dialogs and one tree node are expected. The assertion is fatal because the lines below
  // index up to r[2].
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0],
            "Exportação Outros Pontos Eletrônicos\r\n\r\nNão foi encontrado um tipo de contrato relacionado nos "
            "Funcionários, para os seguintes contratos:\r20-Estagiario;\rObs.: Os demais tipos de contratos foram "
            "gerados. Verifique e processe novamente.");
  EXPECT_EQ(r[1],
            "Exportação Outros Pontos Eletrônicos\r\n\r\nNão foi encontrado uma situação relacionada nos "
            "Afastamentos, para as seguintes situações:\r6-Doenca;\rObs.: As demais situações foram geradas. "
            "Verifique e processe novamente.");
  EXPECT_EQ(r[2], "5 " + pl::IncluirBarraFinal(pasta_.string()) + "TExPonto.txt");
  // Employee 6 and the leave of situation 6 are absent because they have no usable relation. In
  // the 02 record the 90 minutes of HORAAFAST become 0130, situation 5 becomes its related code
  // 003, and dates are written as ddmmyyyy. In the 01 record the PIS loses its hyphen and CTPS
  // 4321 is filled to 004321. The leave comes after the employee's other records, although its
  // record number is 02.
  EXPECT_EQ(pl::LerArquivo(Arquivo()),
            "00;HR-COLABORADORES;\r\n"
            "01;0007;000000005;Ana Souza;Ana;03022025;2;001;000000031;0002;1;1;001;120                   ;00000000;;"
            "10;7;4;F;04051990;004321;0012;SP;1234567890;004;M;S;5;1;5;N;0;000;;S;\r\n"
            "03;0007;000000005;03022025;009;00031;\r\n"
            "04;0007;000000005;03022025;002;1;\r\n"
            "05;0007;000000005;03022025;0007;001;120                   ;00000000;;000000005;\r\n"
            "06;0007;000000005;03022025;120                   ;\r\n"
            "02;0007;000000005;20022025;0130;003;;25022025;0000;00000000;S;0;0;\r\n");
}

// Leaves only, version 1.15, company code of the first row, the badge.
TEST_P(ExportVigiloFixture, ExportVigiloSoAfastamentosEPrimeiraEmpresa) {
  // QuemExportar 4 leaves just the header and the 02 record. With EmpresasVigilo empty the
  // company's own code is written, 0001 in place of 0007.
  Rodar({{"QuemExportar", "4"}, {"EmpresasVigilo", ""}});
  EXPECT_EQ(pl::LerArquivo(Arquivo()),
            "00;HR-COLABORADORES;\r\n02;0001;000000005;20022025;0130;003;;25022025;0000;00000000;S;0;0;\r\n");
  Rodar({{"VersaoPonto", "2"}, {"QuemExportar", "1"}, {"EmpresasVigilo", ""}, {"Empresas", "1..2"},
         {"NumeroCracha", "2"}});
  const std::string f = pl::LerArquivo(Arquivo());
  EXPECT_NE(f.find("01;0001;000000005;"), std::string::npos) << f;
  // This version has two more fields, S and N, between the sex and the birth date, where the first
  // version goes from F straight to 04051990.
  EXPECT_NE(f.find(";F;S;N;04051990;"), std::string::npos) << f;
  // The badge 77 stands where the first version's run wrote contract code 5; the employee number
  // at the start of the record remains 000000005.
  EXPECT_NE(f.find(";S;77;1;5;N;"), std::string::npos) << f;
  // Employee 8 belongs to company 2 but is written under 0001, because the code of the first
  // company is used for the whole range.
  EXPECT_NE(f.find("01;0001;000000008;Caio;"), std::string::npos) << f;
}

TEST_P(ExportVigiloFixture, ExportVigiloChecagensESemOpcao) {
  // The default end date is 28/02/2025, so this start is one day too late. Comparing the whole
  // list also proves that no dialog and no message node was added.
  EXPECT_EQ(Rodar({{"DataInicial", "01/03/2025"}}),
            std::vector<std::string>{"erro Data final não pode ser menor que a data inicial!"});
  EXPECT_EQ(Rodar({{"DataInicial", ""}}), std::vector<std::string>{"erro Data Inicial não pode ser vazia!"});
  EXPECT_EQ(Rodar({{"PastaArq", ""}}),
            std::vector<std::string>{"erro Favor Informar a Pasta de Geração do Arquivo!"});
}

// A database failure leaves the earlier file as it was and is reported.
TEST_P(ExportVigiloFixture, ExportVigiloFalhaMantemArquivoAnterior) {
  // The last check looks for this content; without it, a kept file could not be told from one that
  // was never written.
  pl::GravarConteudoEmArquivo(Arquivo(), "anterior\r\n");
  // Leaves are part of the default run and need this table for their related codes, so the failure
  // comes from within the export and not from the input checks.
  pl::ExecutarSQLDireto("DROP TABLE SITUACAORELAC");
  const auto r = Rodar({});
  // Calling back() on an empty vector is undefined, so this check has to stop the test.
  ASSERT_FALSE(r.empty());
  // Dialogs may come first, so the last entry is the one to read. Just its start is compared,
  // since the rest depends on the error that the database raises.
  EXPECT_EQ(r.back().rfind("0 Processo concluído com falha: ", 0), 0u) << r.back();
  EXPECT_EQ(pl::LerArquivo(Arquivo()), "anterior\r\n");
}

// The standard layout byte for byte: no header, texts filled with blanks to
// the column's size, integers with zeros to their digits, dates to 10.
TEST_P(ExportVigiloFixture, ExportVigiloPadraoLarguraFixa) {
  // With no mask the place is written as stored, 1.1 with its dot.
  const auto r = Rodar({{"VersaoPonto", "3"}, {"Empresas", "3"}, {"QuemExportar", ""}, {"EmpresasVigilo", ""},
                        {"MascOrganograma", ""}});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], "5 " + Arquivo());
  // The padding is applied to UTF-8 text, before the conversion at the end. The name of employee 9
  // has 9 characters but 10 bytes, so the width has to count characters for the converted field to
  // fill exactly 100 bytes.
  auto b = [](const std::string& v, int w) { return pl::PreencherDireita(v, w); };
  // The address city drops its accent, the issuer and its state are joined into SSPSP, and the two
  // dependants appear by name, sex 1 first. Numbers are filled with zeros: company 3 is 00003 and
  // accounting place 40 is 00040.
  const std::string jose =
      "0000009" + b("José Lima", 100) + b("Rua das Flores 12", 46) + b("Centro", 60) + b("01234567", 8) +
      b("Sao Paulo", 60) + "SP" + b("0115551234", 13) + b("11999990000", 13) + b("jose@x.br", 170) + "02/01/1980" +
      b("Belo Horizonte", 60) + b("12345678", 8) + "12345678901" + b("11122233344", 14) + b("MG123", 20) +
      b("SSPSP", 21) + "04/03/2000" + "00003" + "12345678000199" + "0002" + b("Operador", 99) + "05/02/2025" +
      b("", 10) + b("Pedro Lima", 100) + b("Rosa Lima", 100) + "02/01/1980" + b("Brasileira", 30) + "00040" +
      b("Fabrica", 60) + "Masculino" + "00001" + b("1.1", 20) + b("Produção", 30) + b("123", 20) + "\r\n";
  // Missing data still takes its full width, down to ten blanks for a missing date. This row also
  // shows the same city written in two ways: Sao Paulo in the address and São Paulo as the
  // birthplace. Feminino carries one blank to match the nine letters of Masculino.
  const std::string maria =
      "0000011" + b("Maria", 100) + b("Rua A", 46) + b("", 60) + b("", 8) + b("Sao Paulo", 60) + "SP" +
      b("0114444", 13) + b("", 13) + b("", 170) + "07/06/1990" + b("São Paulo", 60) + b("", 8) + b("", 11) +
      b("", 14) + b("", 20) + b("", 21) + b("", 10) + "00003" + "12345678000199" + "0002" + b("Operador", 99) +
      "06/02/2025" + b("", 10) + b("", 100) + b("", 100) + "07/06/1990" + b("", 30) + "00040" + b("Fabrica", 60) +
      "Feminino " + "00001" + b("1.1", 20) + b("Produção", 30) + b("", 20) + "\r\n";
  // Cp1252 has one byte per character, so the conversion turns the padded text into the
  // fixed-width bytes of the file. Employee 9 comes before 11, and 12 is absent.
  EXPECT_EQ(pl::LerArquivo(Arquivo()), pl::Utf8ToCp1252(jose + maria));
  // The badge in place of the contract code.
  Rodar({{"VersaoPonto", "3"}, {"Empresas", "3"}, {"NumeroCracha", "2"}, {"pCodigoEstab", "1"}});
  // Badge 123 is filled with zeros to the seven digits of the first field.
  EXPECT_EQ(pl::LerArquivo(Arquivo()).substr(0, 7), "0000123");
}

// A contract code longer than its field stops the run naming the employee.
TEST_P(ExportVigiloFixture, ExportVigiloPadraoNumeroLongo) {
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CHAPEIRA = '12345678' WHERE CODIGOEMPRESA = 3 AND CODIGOFUNCCONTR = 9");
  const auto r = Rodar({{"VersaoPonto", "3"}, {"Empresas", "3"}, {"NumeroCracha", "2"}});
  ASSERT_EQ(r.size(), 1u);
  // The message uses the field name CODIGOFUNCCONTR although the value came from the badge, which
  // has eight digits. The failure arrives as a tree message, so Executar did not throw.
  EXPECT_EQ(r[0], "0 Processo concluído com falha: Empresa 3, funcionário 9: o campo CODIGOFUNCCONTR (12345678) tem "
                  "mais de 7 dígitos");
}

}  // namespace teste_export_vigilo
