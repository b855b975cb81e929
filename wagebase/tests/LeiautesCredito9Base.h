#pragma once
// The database of the Itaú and other banks' credit files from the gathering
// to the file, on Firebird and (with FOLHA_PG set) on PostgreSQL.
#include <filesystem>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

// Company 1, establishment 1 with its address, the agreements of banks 341,
// 1, 133, 422 and 212 and two employees paid by credit: José (checking
// account) and Maria (savings account), whose CPF comes first.
class LeiautesCredito9Banco : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/itaudb.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 7, 4, 9, 0, 0));
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Ação"}));
    Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({2, "AVENIDA"}));
    Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"SP", 1, "SÃO PAULO"}));
    Inserir("ESTAB",
            "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERESTAB, "
            "NUMENDERESTAB, COMPLENDERESTAB, BAIRROENDERESTAB, CEPENDERESTAB, SIGLAESTADO, CODIGOMUNIC",
            pl::VarArrayOf({1, 1, "Matriz", 2, "12345678000195", 2, "PAULISTA", "1000", "CONJ 5",
                            "BELA VISTA", "01.310-100", "SP", 1}));
    for (int banco : {341, 1, 133, 422, 212}) Convenio(banco);
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR",
            pl::VarArrayOf({1, "Mensalista", "1"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({11, "Folha Mensal"}));
    Inserir(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        pl::VarArrayOf({1, 10, 11, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
    Contrato(1, "José", "98765432100", 1, 1000.0);
    Contrato(2, "Maria", "12345678909", 2, 500.0);
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    pl::TnRespostasDialogo::Instancia().Limpar();
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    BancoRegras::TearDown();
  }
  // The bank, its agency 100 and the establishment's agreement there (account 555).
  static void Convenio(int banco) {
    Inserir("BANCO", "CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA, CODIGOISPB",
            pl::VarArrayOf({banco, "Banco " + std::to_string(banco), 0.0, "60701190"}));
    Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA",
            pl::VarArrayOf({banco, 100, DigitoAgencia100(banco)}));
    Inserir(
        "ESTABAGENCIA",
        "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, "
        "NUMEROCONTRATO, RAZAO, NUMEROSEQARQ, CODIGOINSTRUCAO, VALIDACPFFUNCIONARIO",
        pl::VarArrayOf({1, 1, banco, 100, "555", DigitoConta(banco, "555"), 1, "0012", "", 7, "1707", "1"}));
  }
  // Agency 100's check digit: Banco do Brasil's and Bradesco's modulo 11,
  // 0100 by 5 4 3 2 = 4, 11 - 4 = 7; the other banks' agencies have none
  // checked ("5").
  static const char* DigitoAgencia100(int banco) { return banco == 1 || banco == 237 ? "7" : "5"; }
  // The check digit of account 555 or 1001 to 1004 of agency 100 by its
  // bank's rule, worked by hand ("9", then "X", where the rule is not
  // checked):
  //  - Banco do Brasil, modulo 11 by 2 to 9 from the right, the digit 11 -
  //    remainder (10 as "X", 11 as 0): 555 gives 45, remainder 1, "X";
  //    1001 to 1004, 2 + 5 = 7, 9, 11 and 13: 4, 2, 0 and 9;
  //  - Bradesco, by 2 to 7 (remainder 1 as "P"): 555, 45, remainder 1, "P";
  //    1001 to 1004 as Banco do Brasil's;
  //  - Itaú, modulo 10 of 0100 and the account by 2 1 2 1 ... from the left,
  //    the products' digits summed: 00555, 1 + 1 + 5 + 1 = 8, digit 2;
  //    01001 to 01004, 1 + 1 + 2, 4, 6 and 8: 6, 4, 2 and 0;
  //  - Santander, 0100 00 and the account (8 digits) by 9 7 3 1 0 0 9 7 1 3
  //    1 9 7 3, the products' last digits summed: 555, 7 + 5 + 5 + 5 = 22,
  //    10 - 2 = 8; 1001 to 1004, 7 + 1 + 3, 6, 9 and 2: 9, 6, 3 and 0;
  //  - Caixa, 0100, the operation of the account's type (001 checking for
  //    José, Pedro and Rita, 013 savings for Maria) and the account by 8 to
  //    2 then 9 to 2, the digit (sum x 10) mod 11: 1001, 7 + 2 + 5 + 2 = 16,
  //    6; 1002 (013), 7 + 3 + 6 + 5 + 4 = 25, 8; 1003, 20, 2; 1004, 22, 0
  //    (the company's 555 is not checked).
  static const char* DigitoConta(int banco, const std::string& conta) {
    static const char* const digitos[][5] = {{"X", "4", "2", "0", "9"}, {"P", "4", "2", "0", "9"},
                                             {"2", "6", "4", "2", "0"}, {"8", "9", "6", "3", "0"},
                                             {"9", "6", "8", "2", "0"}, {"9", "X", "X", "X", "X"}};
    const int i = conta == "555" ? 0 : std::stoi(conta) - 1000;
    const int b = banco == 1                    ? 0
                  : banco == 237                ? 1
                  : banco == 341                ? 2
                  : banco == 33 || banco == 353 ? 3
                  : banco == 104                ? 4
                                                : 5;
    return digitos[b][i];
  }
  static void Contrato(int contr, const std::string& nome, const std::string& cpf, int tipoConta,
                       double liquido) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC", pl::VarArrayOf({contr, nome, cpf}));
    Inserir(
        "FUNCCONTRATO",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGESOCIAL, MODOPGTO, "
        "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA",
        pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), 101, 3, 341, 100, std::to_string(1000 + contr),
                        DigitoConta(341, std::to_string(1000 + contr)), tipoConta}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "01"}));
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA",
            pl::VarArrayOf({1, contr, 10, D(2020, 1, 1), D(2025, 7, 4)}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, contr, 10, 5020, liquido}));
  }
  void Configurar(TmoxOExportBase& e, int banco) const {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    e.CodigoBanco = banco;
    e.AgenciaEmpresa = 100;
    e.NumeroConta = "555";
    e.GerarValor = "1";
    e.ValorLiqDe = -1;
    e.ValorLiqAte = -1;
    e.CodigoPerCalculo = 10;
    e.DataInicial = pl::EncodeDate(2025, 7, 1);
    e.DataFinal = pl::EncodeDate(2025, 7, 31);
    e.DataGerac = pl::EncodeDate(2025, 7, 4);
    e.DataPgto = pl::EncodeDate(2025, 7, 4);
  }
  // Runs the layout of the pair and returns the lines of ITAU0407.txt (then removed).
  std::vector<std::string> Executar(int banco, int leiaute) {
    auto e = CriarExportadorSalario(banco, leiaute);
    Configurar(*e, banco);
    e->FormaLancamento = 1;
    e->Executar();
    const std::string nome = pasta_ + "/ITAU0407.txt";
    auto l = leiautes_teste::Linhas(pl::LerArquivo(nome));
    std::filesystem::remove(nome);
    return l;
  }
  std::string pasta_;
};

}  // namespace teste_regras
