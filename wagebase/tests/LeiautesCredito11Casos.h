#pragma once
// Database cases of the Unicred, BRB and Inter 240 credit files, run on
// Firebird and (with FOLHA_PG set) on PostgreSQL: the establishment's address
// read by the Inter layout, and whole runs from the gathering to the file.
#include <filesystem>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportInter240.h"
#include "wagebase/tests/EventosTotaisBase.h"

namespace teste_regras {

using leiautes_teste::Campo;

// Company 1, establishment 1 with its address, the agreements of banks 136,
// 70 and 77 (and of bank 341, where the employees hold their accounts) and
// two employees paid by credit: José (checking account) and
// Maria (savings account).
class LeiautesCredito11Banco : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/credito11db.XXXXXX";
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
    for (int banco : {136, 70, 77, 341}) {
      Inserir("BANCO", "CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA, CODIGOISPB",
              pl::VarArrayOf({banco, "Banco " + std::to_string(banco), 0.0, "60701190"}));
      Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({banco, 100, "5"}));
      Inserir("ESTABAGENCIA",
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, "
              "NUMEROCONTRATO, RAZAO, NUMEROSEQARQ, CODIGOINSTRUCAO, VALIDACPFFUNCIONARIO",
              pl::VarArrayOf({1, 1, banco, 100, "555", "9", 1, "0012", "043", 7, "1707", "1"}));
    }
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
  static void Contrato(int contr, const std::string& nome, const std::string& cpf, int tipoConta,
                       double liquido) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC", pl::VarArrayOf({contr, nome, cpf}));
    Inserir(
        "FUNCCONTRATO",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGESOCIAL, MODOPGTO, "
        "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA",
        // Itaú's digits, modulo 10 of 0100 and 01001 (01002) by 2 1 2 1 ...:
        // 1 + 1 + 2 = 4, digit 6 (1 + 1 + 4 = 6, digit 4).
        pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), 101, 3, 341, 100, std::to_string(1000 + contr),
                        contr == 1 ? "6" : "4", tipoConta}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "01"}));
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA",
            pl::VarArrayOf({1, contr, 10, D(2020, 1, 1), D(2025, 7, 4)}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, contr, 10, 5020, liquido}));
  }
  // Runs the layout of the bank and returns the lines of its file (then removed).
  std::vector<std::string> Executar(int banco, const std::string& arquivo) {
    auto e = CriarExportadorSalario(banco, 1);
    e->PastaArq = pasta_;
    e->CodigoEmpresa = 1;
    e->CodigoEstab = 1;
    e->CodigoBanco = banco;
    e->AgenciaEmpresa = 100;
    e->NumeroConta = "555";
    e->GerarValor = "1";
    e->ValorLiqDe = -1;
    e->ValorLiqAte = -1;
    e->CodigoPerCalculo = 10;
    e->DataInicial = pl::EncodeDate(2025, 7, 1);
    e->DataFinal = pl::EncodeDate(2025, 7, 31);
    e->DataGerac = pl::EncodeDate(2025, 7, 4);
    e->DataPgto = pl::EncodeDate(2025, 7, 4);
    e->Executar();
    const std::string nome = pasta_ + "/" + arquivo;
    auto l = leiautes_teste::Linhas(pl::LerArquivo(nome));
    std::filesystem::remove(nome);
    return l;
  }
  std::string pasta_;
};

TEST_P(LeiautesCredito11Banco, EnderecoDoEstabelecimentoDoInter) {
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTIPOLOGR, ENDERESTAB, CEPENDERESTAB",
          pl::VarArrayOf({1, 2, "Filial", 2, "BRASIL", "80000-000"}));
  TmoxOExportInter240 e;
  e.CodigoEmpresa = 1;
  e.CodigoEstab = 1;
  auto texto = [](const TnEnderecoInter240& x) {
    return x.DescrTipoLograd + "|" + x.Endereco + "|" + x.Numero + "|" + x.Complemento + "|" + x.Cep + "|" +
           x.NomeMunic + "|" + x.SiglaEstado;
  };
  EXPECT_EQ(texto(e.LerEnderecoEstab()), "AVENIDA|PAULISTA|1000|CONJ 5|01.310-100|SÃO PAULO|SP");
  e.CodigoEstab = 2;
  EXPECT_EQ(texto(e.LerEnderecoEstab()), "AVENIDA|BRASIL|||80000-000||");
  e.CodigoEstab = 3;
  EXPECT_EQ(texto(e.LerEnderecoEstab()), "||||||");
}

TEST_P(LeiautesCredito11Banco, UnicredBRBEInterDoBancoAteOArquivo) {
  // Both payees bank at 341 with account credits (checking, savings): no
  // own-bank batch of the file's bank can pay them, so both go in its one
  // batch for other banks.
  struct Caso {
    int banco;
    const char* arquivo;
    const char* lote;  // batch header 10-13
  } casos[] = {
      {136, "136001000000000555.REM", "3041"},
      {70, "BRBGPW00120250704.txt", "7704"},
      {77, "INTER0001.0001.txt", "3003"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    const auto l = Executar(c.banco, c.arquivo);
    ASSERT_EQ(l.size(), 8u) << ::testing::PrintToString(l);
    const std::string banco = (c.banco < 100 ? "0" : "") + std::to_string(c.banco);
    for (const std::string& x : l) EXPECT_EQ(x.substr(0, 3), banco);
    EXPECT_EQ(Campo(l[1], 10, 13), c.lote);
    EXPECT_EQ(Campo(l[2], 44, 48) + Campo(l[2], 120, 134), "JOSE 000000000100000");
    EXPECT_EQ(Campo(l[4], 44, 48) + Campo(l[4], 120, 134), "MARIA000000000050000");
    EXPECT_EQ(Campo(l[3], 19, 32), "00098765432100");
    EXPECT_EQ(Campo(l[0], 33, 52) + Campo(l[0], 158, 163), "0012                000007");
    EXPECT_EQ(Campo(l[7], 18, 29), "000001000008");
  }
  // Unicred's clearing code from the RAZAO of the agreement; BRB's and
  // Inter's address blocks from the establishment.
  auto l = Executar(136, "136001000000000555.REM");
  EXPECT_EQ(Campo(l[2], 18, 20), "018");
  l = Executar(77, "INTER0001.0001.txt");
  EXPECT_EQ(Campo(l[1], 143, 222),
            "AVENIDA PAULISTA              01000CONJ 5         SAO PAULO           01310100SP");
}

}  // namespace teste_regras
