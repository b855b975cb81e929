#pragma once
// The salary payment gathering on Firebird and on PostgreSQL: the payee
// statement kind by kind, the payee records and header, the filters and
// orders, the payslip events, the unpaid-payee warning, the checks of an
// other company's run and the export screen's texts.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Aviso.h"
#include "wagebase/salarypayment/nMoxSQLExportSal.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class PagamentoSalario : public BancoRegras {
 protected:
  // Company 1 with establishment 1 and its agreement at Banco do Brasil
  // agency 100 account "555"; the June 2025 period 10 paid on 04/07/2025.
  // The check digits by Banco do Brasil's modulo 11: agency 0100, 1x4 = 4,
  // 11 - 4 = 7 (Bradesco's agency rule gives the same); account 555,
  // 5x2 + 5x3 + 5x4 = 45, remainder 1, 11 - 1 = 10, "X".
  void Base() {
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Ação Teste"}));
    Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({2, "Avenida"}));
    Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"sp", 1, "São Paulo"}));
    Inserir("ESTAB",
            "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, NOMEFANTASIA, CODIGOTIPOLOGR, "
            "ENDERESTAB, NUMENDERESTAB, CEPENDERESTAB, SIGLAESTADO, CODIGOMUNIC",
            pl::VarArrayOf({1, 1, "Matriz", 2, "12345678000195", "Fantasia", 2, "Paulista", "10",
                            "01.310-100", "sp", 1}));
    for (int banco : {1, 104, 212, 237, 341, 756}) {
      Inserir("BANCO", "CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA, CODIGOISPB",
              pl::VarArrayOf({banco, "Banco " + std::to_string(banco), 1000.0, "00000000"}));
      Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({banco, 100, " 7"}));
    }
    Inserir(
        "ESTABAGENCIA",
        "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, "
        "NUMEROCONTRATO, RAZAO, NUMEROSEQARQ, IDENTIFSERVICO, DESCRTIPOSERV, VALORTARIFA, NUMEROSEQHOLERIT, "
        "NUMCONTRHOLERIT, HISTORICOPARACREDITO, CODIGOINSTRUCAO, VALIDACPFFUNCIONARIO",
        pl::VarArrayOf({1, 1, 1, 100, "555", " x", 1, "0012", " Razão ", 7, 12, " Folha ", 1.5, 3, "H1", "1",
                        "INSTR-0001", "1"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR",
            pl::VarArrayOf({1, "Mensalista", "1"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({11, "Folha Mensal"}));
    Inserir(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        pl::VarArrayOf({1, 10, 11, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
  }

  // A valid CPF (its check digits computed) whose first nine digits are
  // `codigo`, zeros on the left; a text of 11 digits or more, or "", as it stands.
  static std::string Cpf(const std::string& codigo) {
    if (codigo.empty() || codigo.size() >= 11) return codigo;
    std::string n = std::string(9 - codigo.size(), '0') + codigo;
    for (int dv = 0; dv < 2; ++dv) {
      int soma = 0;
      for (std::size_t i = 0; i < n.size(); ++i) soma += (n[i] - '0') * static_cast<int>(n.size() + 1 - i);
      n += static_cast<char>('0' + (soma % 11 < 2 ? 0 : 11 - soma % 11));
    }
    return n;
  }
  // A contract paid by bank credit. `liquido` null: no net event. A short
  // `cpf` is a code standing for a valid CPF (Cpf). The account's check
  // digit by its bank's rule: Banco do Brasil's and Bradesco's 1000, 1x5 =
  // 5, 11 - 5 = 6; Itaú's modulo 10 of agency and account, 0200 01000:
  // 2 + 1 = 3, digit 7 (agency 0100 01000: 1 + 1 = 2, digit 8).
  void Contrato(int contr, const std::string& nome, const std::string& cpf, int banco = 1, int agencia = 100,
                const std::string& conta = "1000", int categ = 101,
                const pl::Variant& dataDem = pl::Variant::Null(), int tipoConta = 1) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, CEP, SIGLAESTADO, CODIGOMUNIC, ENDERECO",
            pl::VarArrayOf({contr, nome, Cpf(cpf), "12.345-678", "sp", 1, "Rua Ação"}));
    Inserir(
        "FUNCCONTRATO",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, CATEGESOCIAL, "
        "MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA",
        pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), dataDem, categ, 3, banco, agencia, conta,
                        banco == 341 ? (agencia == 200 ? "7" : "8") : "6", tipoConta}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "01"}));
  }
  // The contract in period 10, with its net event when given.
  void NoPeriodo(int contr, const pl::Variant& liquido) {
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA",
            pl::VarArrayOf({1, contr, 10, D(2020, 1, 1), D(2025, 7, 4)}));
    if (!liquido.IsNull()) Evento(contr, 5020, liquido);
  }
  void Evento(int contr, int evento, const pl::Variant& valor) {
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, contr, 10, evento, valor}));
  }
  void Beneficiario(int contr, int benef, const std::string& nome, double valor,
                    const std::string& cpf = "9") {
    // Account 77: 7x2 + 7x3 = 35, remainder 2, digit 9.
    Inserir("PENSAOJUD",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, CPFBENEF, MODOPGTO, CODIGOBANCO, "
            "NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, CEP",
            pl::VarArrayOf({1, contr, benef, nome, Cpf(cpf), 3, 1, 100, "77", "9", 2, "1234"}));
    Inserir("CALCULOPENSAO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, VALORPENSAO, DATAPGTO",
            pl::VarArrayOf({1, contr, benef, 10, benef, valor, D(2025, 7, 4)}));
  }
  // A third party paid to its bank register, with one payment per sequence.
  void Terceiro(int terc) {
    Inserir("TERCEIRO", "CODIGOTERC, NOMETERC, CPFTERC", pl::VarArrayOf({terc, "Prestador", "22233344405"}));
    // Account 900: 9x4 = 36, remainder 3, digit 8.
    Inserir("TERCEIROBANCO",
            "CODIGOEMPRESA, CODIGOTERC, CODIGOBANCO, NUMEROAGENCIA, CONTA, DIGITOCONTA, TIPOCONTA, MODOPGTO",
            pl::VarArrayOf({1, terc, 1, 100, "900", "8", 1, 3}));
  }
  void PagamentoTerceiro(int terc, int seq, double bruto, double irrf, int outEmp = 0) {
    Inserir("TERCEIROPGTO",
            "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, DATAPGTO, DADOBANCO, CODIGOOUTEMP",
            pl::VarArrayOf({1, terc, D(2025, 6, 1), seq, 1, D(2025, 7, 4), 2, outEmp}));
    Inserir("TERCEIROPGTOSERVICO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR",
            pl::VarArrayOf({1, terc, D(2025, 6, 1), seq, 9000, bruto}));
    Inserir("TERCEIROPGTOSERVICO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR",
            pl::VarArrayOf({1, terc, D(2025, 6, 1), seq, 9051, irrf}));
    // A deduction service without a value counts as 0.
    Inserir("TERCEIROPGTOSERVICO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO",
            pl::VarArrayOf({1, terc, D(2025, 6, 1), seq, 9063}));
  }
  void Servicos() {
    Inserir("SERVICOTERC", "CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO", pl::VarArrayOf({9000, "Serviço", 1}));
    Inserir("SERVICOTERC", "CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO", pl::VarArrayOf({9051, "IRRF", 3}));
  }

  TmoxOGerarSalario& Gerador(const std::string& gerarValor) {
    g_.CodigoEmpresa = 1;
    g_.CodigoEstab = 1;
    g_.CodigoBanco = 1;
    g_.AgenciaEmpresa = 100;
    g_.CodigoConta = "555";
    g_.GerarValor = gerarValor;
    g_.DataInicial = pl::EncodeDate(2025, 7, 1);
    g_.DataFinal = pl::EncodeDate(2025, 7, 31);
    g_.GerenteAviso = &aviso_;
    return g_;
  }
  static std::vector<std::string> Chaves(const TArqSal& a) {
    std::vector<std::string> r;
    for (int i = 0; i < a.TotalRegE(); ++i) r.push_back(a.GetRegE(i).ChaveFavorecido);
    return r;
  }
  static int Ocorrencias(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }
  // The entries of the notice group with that title ("" when none).
  std::vector<std::string> Avisos(const std::string& titulo) const {
    for (const auto& gr : aviso_.Grupos())
      if (gr.Titulo == titulo) {
        std::vector<std::string> r;
        for (const auto& it : gr.Itens) r.push_back(it.Texto);
        return r;
      }
    return {};
  }

  TmoxOGerarSalario g_;
  pl::TnAviso aviso_;
};

TEST_P(PagamentoSalario, KindsAndBeneficiariesChooseTheSelectsInTheirOrder) {
  Base();
  Contrato(1, "Um", "1");
  NoPeriodo(1, 1000.0);
  Beneficiario(1, 1, "Beneficiária", 200.0);
  Contrato(2, "Dois", "2", 1, 100, "1000", 111);
  NoPeriodo(2, 500.0);
  Inserir("RECIBOINTERMITENTE",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, SEQRECIBOINTERMITENTE, DATAPGTO",
          pl::VarArrayOf({1, 2, 1, D(2025, 6, 1), 1, D(2025, 7, 10)}));
  Inserir("INTERMITENTEEVENTO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, SEQRECIBOINTERMITENTE, CODIGOEVENTO, "
          "VALOREVENTO",
          pl::VarArrayOf({1, 2, 1, D(2025, 6, 1), 1, 5020, 300.0}));
  Contrato(3, "Três", "3");
  Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO",
          pl::VarArrayOf({1, 3, 0, D(2025, 6, 30), D(2025, 7, 8), 1}));
  Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
          pl::VarArrayOf({1, 3, 0, 5020, 800.0}));
  Servicos();
  Terceiro(7);
  PagamentoTerceiro(7, 1, 100.0, 10.0);

  struct Caso {
    const char* gerarValor;
    TnExpPensaoSalario pensao;
    int unioes;
    const char* antes;   // a table of the first select before
    const char* depois;  // one of a later select
    std::vector<std::string> chaves;
  };
  const std::vector<Caso> casos = {
      {"15", nepSemPensao, 1, "FUNCPERCALCULO", "RECIBOINTERMITENTE", {"F000001", "F000002"}},
      {"35", nepSemPensao, 1, "RECIBOINTERMITENTE", "RESCISAO R", {"F000002", "F000003"}},
      {"1", nepFuncEPensao, 1, "CALCULOEVENTO", "CALCULOPENSAO", {"F000001", "P000001"}},
      {"14", nepSomentePensao, 3, "CALCULOPENSAO", "TERCEIROPGTO", {"P000001", "T000007"}},
      {"", nepSemPensao, 6, "FUNCPERCALCULO", "RESILICAO", {"F000001", "F000002", "F000003", "T000007"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("GerarValor ") + c.gerarValor);
    TmoxOGerarSalario& g = Gerador(c.gerarValor);
    g.PensaoJud = c.pensao;
    auto arq = g.GerarDados();
    const std::string& sql = g.GetSQLFavorecidos();
    EXPECT_EQ(Ocorrencias(sql, " union all "), c.unioes);
    EXPECT_LT(sql.find(c.antes), sql.find(c.depois));
    EXPECT_EQ(Ocorrencias(sql, "CAST(0 AS INTEGER) = CAST(1 AS INTEGER)") > 0, c.pensao == nepSomentePensao);
    std::vector<std::string> chaves = Chaves(*arq);
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, c.chaves);
    EXPECT_EQ(arq->TotalLinhas, arq->TotalRegE() + 2);
    EXPECT_EQ(g.Gerados, arq->TotalRegE());
  }

  // Category 111 is paid only through its intermittent receipt.
  auto arq = Gerador("125").GerarDados();
  for (int i = 0; i < arq->TotalRegE(); ++i) {
    const TRegE& r = arq->GetRegE(i);
    if (r.Codigo != 2) continue;
    EXPECT_EQ(r.TipoExportacao, 2);
    EXPECT_EQ(r.CodigoTipoCalc, 1);
    EXPECT_EQ(r.Origem, "C");
    EXPECT_DOUBLE_EQ(r.ValorEvento, 300.0);
  }

  // No kind among the digits: nothing runs.
  TmoxOGerarSalario& g = Gerador("7");
  auto vazio = g.GerarDados();
  EXPECT_TRUE(g.GetSQLFavorecidos().empty());
  EXPECT_EQ(vazio->TotalRegE(), 0);
  EXPECT_EQ(vazio->TotalLinhas, 2);
  EXPECT_DOUBLE_EQ(vazio->ValorTotal, 0);
  EXPECT_EQ(g.Gerados, 0);
}

TEST_P(PagamentoSalario, PayeeRecordsAndHeaderAreFilledAndCleaned) {
  Base();
  Contrato(12, "João da Conceição", "111.444.777-35");
  NoPeriodo(12, 1234.56);
  Beneficiario(12, 3, "Márcia", 321.0, "390.533.447-05");
  TmoxOGerarSalario& g = Gerador("1");
  g.PensaoJud = nepFuncEPensao;
  g.DataGerac = pl::EncodeDate(2025, 7, 1);
  auto arq = g.GerarDados();
  ASSERT_EQ(arq->TotalRegE(), 2);
  const TRegE& f = arq->GetRegE(0);
  EXPECT_EQ(f.ChaveFavorecido, "F000012");
  EXPECT_EQ(f.Nome, "JOAO DA CONCEICAO");
  EXPECT_EQ(f.CpfFunc, 11144477735LL);
  EXPECT_EQ(f.CEP, "12345678");
  EXPECT_EQ(f.SiglaEstado, "SP");
  EXPECT_EQ(f.Endereco, "RUA ACAO");
  EXPECT_EQ(f.NomeMunic, "SAO PAULO");
  EXPECT_EQ(f.NumeroConta, "1000");
  EXPECT_EQ(f.DigitoAgencia, "7");
  EXPECT_EQ(f.Tipo, "F");
  EXPECT_EQ(f.Origem, "C");
  EXPECT_EQ(f.TipoServico, 30);
  EXPECT_EQ(f.CodigoTipoCalc, 11);
  EXPECT_EQ(f.CodigoPerCalculo, 0);
  EXPECT_EQ(f.CodigoEstab, 1);
  EXPECT_EQ(f.ClassifOrgan, "01");
  EXPECT_DOUBLE_EQ(f.DataPgto, pl::EncodeDate(2025, 7, 4));
  EXPECT_DOUBLE_EQ(f.CompetCalculo, pl::EncodeDate(2025, 6, 1));
  EXPECT_DOUBLE_EQ(f.DataResc, 0);
  EXPECT_FALSE(f.VlrEventoEhPensao);
  const TRegE& p = arq->GetRegE(1);
  EXPECT_EQ(p.Tipo, "P");
  EXPECT_EQ(p.Codigo, 12);
  EXPECT_EQ(p.CodigoBenef, 3);
  EXPECT_EQ(p.ChaveFavorecido, "P000012");
  EXPECT_EQ(p.Nome, "MARCIA");
  EXPECT_EQ(p.CpfFunc, 39053344705LL);
  EXPECT_EQ(p.CEP, "00001234");
  EXPECT_EQ(p.Origem, "X");
  EXPECT_TRUE(p.VlrEventoEhPensao);
  EXPECT_EQ(p.TipoConta, 2);
  EXPECT_DOUBLE_EQ(p.DataAdm, 0);
  EXPECT_EQ(arq->TotalLinhas, 4);
  EXPECT_DOUBLE_EQ(arq->ValorTotal, 1234.56 + 321.0);

  // Header from the establishment's agreement.
  EXPECT_EQ(arq->NomeEmpresa, "EMPRESA ACAO TESTE");
  EXPECT_EQ(arq->GerarValor, "1");
  EXPECT_EQ(arq->NumeroContrato, "0012");
  EXPECT_EQ(arq->NumContrHolerit, "H1");
  EXPECT_EQ(arq->DigitoAgencia, "7");
  EXPECT_EQ(arq->DigitoConta, "X");
  EXPECT_EQ(arq->CodigoConta, "555");
  EXPECT_EQ(arq->Razao, "Razão");
  EXPECT_EQ(arq->DescrTipoServ, "Folha");
  EXPECT_EQ(arq->NumeroSeqArq, 7);
  EXPECT_EQ(arq->NumeroSeqHolerit, 3);
  EXPECT_EQ(arq->IdentifServico, 12);
  EXPECT_EQ(arq->InscrFederal, "12345678000195");
  EXPECT_EQ(arq->Logradouro, "AVENIDA PAULISTA");
  EXPECT_EQ(arq->CepEnderEstab, "01310100");
  EXPECT_EQ(arq->SiglaEstado, "SP");
  EXPECT_EQ(arq->NomeMunic, "SAO PAULO");
  EXPECT_EQ(arq->NomeEstab, "Matriz");
  EXPECT_EQ(arq->NomeFantasia, "Fantasia");
  EXPECT_TRUE(arq->HistoricoParaCredito);
  EXPECT_EQ(arq->CodigoInstrucao, "INSTR-0001");
  EXPECT_EQ(arq->ValidaCpfFuncionario, "1");
  EXPECT_DOUBLE_EQ(arq->ValorTarifa, 1.5);
  EXPECT_DOUBLE_EQ(arq->ValorTransfEletronica, 1000.0);
  EXPECT_DOUBLE_EQ(arq->DataGerac, pl::EncodeDate(2025, 7, 1));

  // A payment date given replaces every row's; a period given is every
  // record's period.
  g.DataPgto = pl::EncodeDate(2025, 7, 7);
  g.CodigoPerCalculo = 10;
  auto outro = g.GerarDados();
  for (int i = 0; i < outro->TotalRegE(); ++i) {
    EXPECT_DOUBLE_EQ(outro->GetRegE(i).DataPgto, pl::EncodeDate(2025, 7, 7));
    EXPECT_EQ(outro->GetRegE(i).CodigoPerCalculo, 10);
  }
}

// The period whose net the file pays given alone as the grouping period (a
// collective agreement's complementary period), or alone as the period: its
// salary paid on 04/07 outside the file's August dates is left out of the
// file and named, with its payment date and net, either way.
TEST_P(PagamentoSalario, APeriodsSalaryOutsideTheFilesDatesIsNamedWhicheverItemGivesThePeriod) {
  Base();
  Contrato(12, "João da Conceição", "111.444.777-35");
  NoPeriodo(12, 1234.56);
  for (const bool agrupador : {true, false}) {
    SCOPED_TRACE(agrupador ? "pCodigoPerCalcAgrupador" : "CodigoPerCalc");
    aviso_.LimparTodosOsAvisos();
    TmoxOGerarSalario& g = Gerador("1");
    g.DataInicial = pl::EncodeDate(2025, 8, 1);
    g.DataFinal = pl::EncodeDate(2025, 8, 31);
    g.CodigoPerCalcAg = agrupador ? 10 : 0;
    g.CodigoPerCalculo = agrupador ? 0 : 10;
    auto arq = g.GerarDados();
    EXPECT_EQ(arq->TotalRegE(), 0);
    EXPECT_EQ(g.ForaDoIntervalo, 1);
    EXPECT_NEAR(g.ValorForaDoIntervalo, 1234.56, 0.001);
    const std::vector<std::string> nomeados = Avisos(
        "Favorecidos não incluídos no arquivo: salários do período 10 com data de pagamento fora das datas "
        "do "
        "arquivo (01/08/2025 a 31/08/2025); exporte-os num arquivo cujas datas alcancem a data de pagamento "
        "deles");
    ASSERT_EQ(nomeados.size(), 1u);
    EXPECT_NE(nomeados[0].find("Pagamento: 04/07/2025 - Valor: 1.234,56"), std::string::npos) << nomeados[0];
  }
}

TEST_P(PagamentoSalario, AgreementOfTheOwnAndOfTheOtherCompany) {
  Base();
  // No agreement for that account.
  TmoxOGerarSalario& g = Gerador("1");
  g.CodigoConta = "999";
  EXPECT_EQ(MensagemDe([&] { g.GerarDados(); }), "Agência/Conta da Empresa não encontradas");
  g.ValidarBanco = false;
  auto semConvenio = g.GerarDados();
  EXPECT_EQ(semConvenio->GerarValor, "1");
  EXPECT_EQ(semConvenio->NumeroContrato, "");
  EXPECT_EQ(semConvenio->CodigoEmpresa, 0);
  EXPECT_EQ(semConvenio->TotalLinhas, 2);

  // The other company's agreement: its own constants and the run's NSA.
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL, CEP",
          pl::VarArrayOf({5, "Tomadora", 2, "98765432000198", "01001-000"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP", pl::VarArrayOf({1, 5}));
  Inserir(
      "OUTRAEMPRESAAGENCIABANCO",
      "CODIGOEMPRESA, CODIGOOUTEMP, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, NUMEROCONTRATO, "
      "IDENTSERVICO, DESCTIPOSERVICO, CONTRATOEXPHOLERITE",
      pl::VarArrayOf({1, 5, 1, 100, "777", "3", "OUT1", 20, " Terceiros ", "HOL5"}));
  TmoxOGerarSalario& o = Gerador("1");
  o.ValidarBanco = true;
  o.CodigoConta = "777";
  o.CodigoEmpEmp = 5;
  o.NSA = 42;
  o.Relatorio = true;
  auto arq = o.GerarDados();
  EXPECT_EQ(arq->NumeroContrato, "OUT1");
  EXPECT_EQ(arq->NumContrHolerit, "HOL5");
  EXPECT_EQ(arq->NumeroSeqArq, 42);
  EXPECT_EQ(arq->NumeroSeqHolerit, 0);
  EXPECT_EQ(arq->IdentifServico, 20);
  EXPECT_EQ(arq->DescrTipoServ, "Terceiros");
  EXPECT_EQ(arq->InscrFederal, "98765432000198");
  EXPECT_EQ(arq->CpfRespCno, "98765432000198");
  EXPECT_EQ(arq->NomeEstab, "");
  EXPECT_FALSE(arq->HistoricoParaCredito);
  EXPECT_EQ(arq->ValidaCpfFuncionario, "0");
}

TEST_P(PagamentoSalario, TerminationsFollowTheCollectiveAgreementCode) {
  Base();
  for (int c : {3, 4}) {
    Contrato(c, "Rescindido", std::to_string(c));
    Inserir("RESCISAO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
            "CODIGOSINDDISSIDIOEMP",
            pl::VarArrayOf({1, c, 0, D(2025, 6, 30), D(2025, 7, 8), c == 3 ? 1 : 2,
                            c == 4 ? pl::Variant(9) : pl::Variant::Null()}));
    Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, c, 0, 5020, 100.0 * c}));
  }
  struct Caso {
    int dissidio;
    std::vector<std::string> chaves;
    int tipoCalc;
  };
  for (const Caso& c : std::vector<Caso>{{0, {"F000003"}, 60}, {9, {"F000004"}, 61}, {8, {}, 0}}) {
    TmoxOGerarSalario& g = Gerador("3");
    g.CodigoDissidio = c.dissidio;
    auto arq = g.GerarDados();
    EXPECT_EQ(Chaves(*arq), c.chaves) << "dissídio " << c.dissidio;
    if (arq->TotalRegE() == 1) {
      EXPECT_EQ(arq->GetRegE(0).CodigoTipoCalc, c.tipoCalc);
      EXPECT_EQ(arq->GetRegE(0).Origem, "R");
      EXPECT_DOUBLE_EQ(arq->GetRegE(0).DataResc, pl::EncodeDate(2025, 6, 30));
    }
  }
}

TEST_P(PagamentoSalario, PaymentsOfAThirdPartyOnOneDateAreSummed) {
  Base();
  Servicos();
  Terceiro(7);
  PagamentoTerceiro(7, 1, 1000.0, 50.0);
  PagamentoTerceiro(7, 2, 500.5, 0.25);
  auto arq = Gerador("4").GerarDados();
  ASSERT_EQ(arq->TotalRegE(), 1);
  const TRegE& t = arq->GetRegE(0);
  EXPECT_EQ(t.ChaveFavorecido, "T000007");
  EXPECT_DOUBLE_EQ(t.ValorEvento, 1450.25);
  EXPECT_EQ(t.TipoServico, 20);
  EXPECT_EQ(t.TipoExportacao, 4);
  EXPECT_EQ(t.NumeroConta, "900");
  EXPECT_EQ(t.CpfFunc, 22233344405LL);
  EXPECT_DOUBLE_EQ(t.Compet, pl::EncodeDate(2025, 6, 1));
}

TEST_P(PagamentoSalario, NetValueFiltersKeepOrDropPayees) {
  Base();
  Contrato(1, "Ativo sem líquido", "1");
  NoPeriodo(1, 0.0);
  Contrato(2, "Demitido sem líquido", "2", 1, 100, "1000", 101, D(2025, 7, 10));
  NoPeriodo(2, 0.0);
  Contrato(3, "Cinquenta", "3");
  NoPeriodo(3, 50.0);
  Contrato(4, "Cento e cinquenta", "4");
  NoPeriodo(4, 150.0);
  Contrato(5, "Sem evento", "5");
  NoPeriodo(5, pl::Variant::Null());
  struct Caso {
    bool ignorar;
    double de, ate;
    std::vector<std::string> chaves;
  };
  for (const Caso& c : std::vector<Caso>{{true, -1, -1, {"F000003", "F000004"}},
                                         {false, -1, -1, {"F000001", "F000003", "F000004", "F000005"}},
                                         {true, 100, -1, {"F000004"}},
                                         {true, -1, 100, {"F000003"}},
                                         {true, 50, 50, {"F000003"}}}) {
    TmoxOGerarSalario& g = Gerador("1");
    g.IgnorarLiqZerado = c.ignorar;
    g.ValorLiqDe = c.de;
    g.ValorLiqAte = c.ate;
    auto arq = g.GerarDados();
    std::vector<std::string> chaves = Chaves(*arq);
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, c.chaves) << c.ignorar << " " << c.de << " " << c.ate;
  }
}

TEST_P(PagamentoSalario, OrderClausesFollowTheBankAndTheOrderList) {
  Base();
  // Net 100, 300, 200; CPFs make the CPF order 2, 3, 1.
  Contrato(1, "A", "300000000");
  NoPeriodo(1, 100.0);
  Contrato(2, "B", "100000000");
  NoPeriodo(2, 300.0);
  Contrato(3, "C", "200000000");
  NoPeriodo(3, 200.0);
  struct Caso {
    int banco;
    const char* ordenar;
    const char* clausula;
    std::vector<std::string> chaves;
  };
  const std::vector<Caso> casos = {
      {1, "", " order by 1, 5, 14, 3, 2", {"F000001", "F000003", "F000002"}},
      {237, "", " order by 1, 5, 14, 3, 2", {"F000001", "F000003", "F000002"}},
      {341, "", " order by 1, 5, 14, 3, 2", {"F000001", "F000003", "F000002"}},
      {756, "", " order by 1, 5, 14, 3, 2", {"F000001", "F000003", "F000002"}},
      {104, "", " order by 1, 5, 3, 2, 29", {"F000001", "F000002", "F000003"}},
      {104, "21", " order by 21", {"F000002", "F000003", "F000001"}},
      {212, "21", " order by 1, 5, 53, 3, 2", {"F000001", "F000002", "F000003"}},
      {237, " 1 ,5  3,10", " order by 1, 5, 3, 10", {"F000001", "F000002", "F000003"}},
  };
  for (const Caso& c : casos) {
    TmoxOGerarSalario& g = Gerador("1");
    g.CodigoBanco = c.banco;
    g.ValidarBanco = false;
    g.Ordenar = c.ordenar;
    auto arq = g.GerarDados();
    const std::string& sql = g.GetSQLFavorecidos();
    EXPECT_EQ(sql.substr(sql.size() - std::string(c.clausula).size()), c.clausula)
        << c.banco << " " << c.ordenar;
    EXPECT_EQ(Chaves(*arq), c.chaves) << c.banco << " " << c.ordenar;
  }
}

TEST_P(PagamentoSalario, TypedSelectionsAreCheckedBeforeAnyStatementRuns) {
  Base();
  Contrato(1, "A", "1");
  NoPeriodo(1, 100.0);
  struct Caso {
    std::string TmoxOGerarSalario::*campo;
    const char* texto;
  };
  const std::vector<Caso> casos = {
      {&TmoxOGerarSalario::CodigoFuncContr, "1' OR '1'='1"},
      {&TmoxOGerarSalario::Organs, "01' OR 1=1 --"},
      {&TmoxOGerarSalario::CodigoSind, "1) OR (1=1"},
      {&TmoxOGerarSalario::CodigoTipoContr, "1; DELETE FROM FUNCCONTRATO"},
      {&TmoxOGerarSalario::IgnoraBanco, "0 OR 1=1"},
      {&TmoxOGerarSalario::Estabs, "1..x"},
      {&TmoxOGerarSalario::TipoConta, "'1'"},
      {&TmoxOGerarSalario::CodigoEmp, "5 UNION SELECT 1"},
      {&TmoxOGerarSalario::Ordenar, "1; DROP TABLE FUNCCONTRATO"},
      {&TmoxOGerarSalario::Ordenar, "64"},
      {&TmoxOGerarSalario::Ordenar, "1 desc"},
  };
  for (const Caso& c : casos) {
    TmoxOGerarSalario g;
    g.CodigoEmpresa = 1;
    g.CodigoBanco = 999;  // no agreement: a statement run would say so
    g.GerarValor = "1";
    g.*c.campo = c.texto;
    const std::string msg = MensagemDe([&] { g.GerarDados(); });
    EXPECT_TRUE(msg.find("inválid") != std::string::npos) << c.texto << ": " << msg;
    EXPECT_TRUE(g.GetSQLFavorecidos().empty());
  }
  EXPECT_EQ(BancoRegras::Contar("FUNCCONTRATO"), 1);
  // A valid text selection of the organogram still selects.
  TmoxOGerarSalario& g = Gerador("1");
  g.Organs = "01";
  EXPECT_EQ(g.GerarDados()->TotalRegE(), 1);
  g.Organs = "02";
  EXPECT_EQ(g.GerarDados()->TotalRegE(), 0);
}

TEST_P(PagamentoSalario, EventsFollowTheirPayeeInTypeAndCodeOrder) {
  Base();
  const std::vector<std::tuple<int, const char*, int>> eventos = {
      {100, "Salário", 1}, {50, "Hora extra", 1}, {900, "INSS", 2}, {5020, "Líquido", 5}, {6000, "Base", 6}};
  for (const auto& [ev, descr, tipo] : eventos)
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REFEREVENTO, TIPOEVENTO",
            pl::VarArrayOf({ev, descr, "01.01", 2, tipo}));
  for (int c : {1, 2}) {
    Contrato(c, "Empregado", std::to_string(c));
    NoPeriodo(c, 1000.0 * c);
    Evento(c, 900, 80.0);
    Evento(c, 100, 1000.0);
    Evento(c, 50, 10.0 * c);
    Evento(c, 6000, 1.0);
  }
  TmoxOGerarSalario& g = Gerador("1");
  g.GerarEventos = true;
  auto arq = g.GerarDados();
  ASSERT_EQ(arq->TotalRegE(), 2);
  ASSERT_EQ(arq->TotalRegEv(), 8);
  const std::vector<int> ordem = {50, 100, 900, 5020};
  for (int i = 0; i < 8; ++i) {
    const TRegEv& e = arq->GetRegEv(i);
    EXPECT_EQ(e.CodigoFuncContr, i < 4 ? 1 : 2);
    EXPECT_EQ(e.CodigoEvento, ordem[i % 4]);
    EXPECT_EQ(e.TipoExportacao, 1);
  }
  EXPECT_DOUBLE_EQ(arq->GetRegEv(4).ValorEvento, 20.0);
  EXPECT_EQ(arq->GetRegEv(1).DescrEvento, "Salário");
  EXPECT_EQ(arq->GetRegEv(1).TipoReferEvento, 2);
  // Without the switch no event is read.
  g.GerarEventos = false;
  EXPECT_EQ(g.GerarDados()->TotalRegEv(), 0);
}

TEST_P(PagamentoSalario, PayeesWithoutAnAgencyRegisterAreListedNotPaid) {
  Base();
  Contrato(1, "Pago", "1");
  NoPeriodo(1, 100.0);
  Contrato(2, "Banco Zero", "2", 0, 0);
  NoPeriodo(2, 200.0);
  Contrato(3, "Agência Inexistente", "3", 1, 999);
  NoPeriodo(3, 300.0);
  Contrato(4, "Zerado sem agência", "4", 0, 0);
  NoPeriodo(4, 0.0);
  auto arq = Gerador("1").GerarDados();
  EXPECT_EQ(Chaves(*arq), std::vector<std::string>({"F000001"}));
  EXPECT_DOUBLE_EQ(arq->ValorTotal, 100.0);
  EXPECT_EQ(arq->TotalLinhas, 3);
  const auto avisos =
      Avisos("Favorecidos não incluídos no arquivo: banco e agência sem cadastro em Agências Bancárias");
  EXPECT_EQ(avisos, std::vector<std::string>(
                        {"Empresa: 1 - Empregado 2 - Banco Zero - Banco: 0 - Agência: 0 - Valor: 200,00",
                         "Empresa: 1 - Empregado 3 - Agência Inexistente - Banco: 1 - Agência: 999 - Valor: 300,00"}));
}

TEST_P(PagamentoSalario, OtherCompanyChecksDoNothingForCompanyZero) {
  Base();
  Servicos();
  Terceiro(7);
  PagamentoTerceiro(7, 1, 100.0, 0.0, 5);
  using Verificacao = void (TmoxOGerarSalario::*)(int);
  for (Verificacao v :
       {&TmoxOGerarSalario::CalculoMensalOutEmpValor, &TmoxOGerarSalario::CalculoMensalOutEmpTabela,
        &TmoxOGerarSalario::FeriasOutEmp, &TmoxOGerarSalario::FeriasOutEmpTabela,
        &TmoxOGerarSalario::RescisaoOutEmpValor, &TmoxOGerarSalario::RescisaoOutEmpTabela,
        &TmoxOGerarSalario::TerceirosOutEmp, &TmoxOGerarSalario::TerceirosOutEmpTabela}) {
    TmoxOGerarSalario& g = Gerador("");
    EXPECT_NO_THROW((g.*v)(0));
    EXPECT_FALSE(g.MsgCancelar);
  }
  EXPECT_TRUE(aviso_.IsEmpty());
}

TEST_P(PagamentoSalario, OtherCompanyChecksWarnOrCancel) {
  Base();
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({5, "Tomadora"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP", pl::VarArrayOf({1, 5}));
  const std::string semAgencia =
      " - Sem dados no cadastro de Agências Bancárias Outra Empresa, favor acessar a rotina: Terceiros \\ "
      "Agências Bancárias Outra Empresa e proceder com o ajuste.";

  // Third parties: no payment of the other company cancels.
  {
    TmoxOGerarSalario& g = Gerador("4");
    EXPECT_THROW(g.TerceirosOutEmp(5), pl::EAbort);
    EXPECT_TRUE(g.MsgCancelar);
    EXPECT_EQ(Avisos("Operação Cancelada."),
              std::vector<std::string>({"Terceiro: 5 - Tomadora - Sem vínculo com Outra Empresa."}));
  }
  // Payments but no agreement: a kind-4 run is cancelled, nothing returned.
  Servicos();
  Terceiro(7);
  PagamentoTerceiro(7, 1, 100.0, 0.0, 5);
  {
    aviso_.LimparTodosOsAvisos();
    g_.MsgCancelar = false;
    TmoxOGerarSalario& g = Gerador("4");
    g.CodigoEmpEmp = 5;
    g.CodigoEmp = "5";
    g.ValidarBanco = false;
    EXPECT_THROW(g.GerarDados(), pl::EAbort);
    EXPECT_TRUE(g.MsgCancelar);
    EXPECT_EQ(Avisos("Operação Cancelada"),
              std::vector<std::string>({" Outra Empresa: 5 - Tomadora" + semAgencia}));
  }
  // Monthly apportionment a cent short: warning, the run goes on; no
  // agreement for the apportionment: warning.
  Contrato(1, "Rateado", "1");
  NoPeriodo(1, 1000.0);
  Inserir("CALCULORATEIO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, VALOREVENTO",
          pl::VarArrayOf({1, 1, 10, 5020, 1, 5, 999.99}));
  {
    aviso_.LimparTodosOsAvisos();
    TmoxOGerarSalario& g = Gerador("1");
    g.MsgCancelar = false;
    g.CodigoPerCalculo = 10;
    g.CalculoMensalOutEmpValor(5);
    g.CalculoMensalOutEmpTabela(5);
    EXPECT_FALSE(g.MsgCancelar);
    EXPECT_EQ(
        Avisos("Revisar Evento 5020 - Liquido de Cálculo, em Utilitários \\ Ficha Financeira (Digitação), na "
               "parte correspondente ao Rateio(3) empregados:")
            .at(0),
        "1 - Rateado");
    bool achou = false;
    for (const auto& gr : aviso_.Grupos())
      for (const auto& it : gr.Itens) achou |= it.Texto == " Outra Empresa: 5 - Tomadora" + semAgencia;
    EXPECT_TRUE(achou);
  }
  // Terminations apportioned to the other company without its agreement.
  Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO",
          pl::VarArrayOf({1, 1, 0, D(2025, 6, 30), D(2025, 7, 8), 2}));
  Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
          pl::VarArrayOf({1, 1, 0, 5020, 800.0}));
  Inserir("RESCISAORATEIO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, CODIGOOUTEMP, VALOREVENTO",
          pl::VarArrayOf({1, 1, 0, 5020, 1, 5, 700.0}));
  {
    aviso_.LimparTodosOsAvisos();
    TmoxOGerarSalario& g = Gerador("3");
    g.RescisaoOutEmpValor(5);
    g.RescisaoOutEmpTabela(5);
    EXPECT_FALSE(g.MsgCancelar);
    EXPECT_EQ(
        Avisos("Revisar Evento 5020 - Liquido de Cálculo, em Utilitários \\ Ficha Financeira (Digitação), na "
               "parte correspondente ao Rateio(3) empregados:")
            .at(0),
        "1 - Rateado");
    bool achou = false;
    for (const auto& gr : aviso_.Grupos())
      for (const auto& it : gr.Itens) achou |= it.Texto == "Outra Empresa: 5 - Tomadora" + semAgencia;
    EXPECT_TRUE(achou);
  }
  // Vacation: no history of the other company cancels; two histories in
  // the vacation cancel as ambiguous.
  Inserir("RECIBOFERIAS",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
          "DATAPGTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 10), 1, D(2025, 7, 29), D(2025, 7, 8)}));
  {
    aviso_.LimparTodosOsAvisos();
    TmoxOGerarSalario& g = Gerador("2");
    g.MsgCancelar = false;
    EXPECT_THROW(g.FeriasOutEmp(5), pl::EAbort);
    EXPECT_TRUE(g.MsgCancelar);
    EXPECT_EQ(Avisos("Operação Cancelada"),
              std::vector<std::string>(
                  {"Empregado: 1 - Rateado - Sem histórico de Tomador no Período de Férias."}));
  }
  Inserir("FUNCOUTRAEMP", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP",
          pl::VarArrayOf({1, 1, D(2025, 1, 1), D(2025, 7, 15), 5}));
  {
    aviso_.LimparTodosOsAvisos();
    TmoxOGerarSalario& g = Gerador("2");
    g.MsgCancelar = false;
    EXPECT_NO_THROW(g.FeriasOutEmp(5));  // covered: it starts before and ends inside the vacation
    EXPECT_NO_THROW(g.FeriasOutEmpTabela(5));
    EXPECT_FALSE(g.MsgCancelar);
  }
  Inserir("FUNCOUTRAEMP", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP",
          pl::VarArrayOf({1, 1, D(2025, 7, 16), pl::Variant::Null(), 6}));
  {
    aviso_.LimparTodosOsAvisos();
    TmoxOGerarSalario& g = Gerador("2");
    EXPECT_THROW(g.FeriasOutEmpTabela(5), pl::EAbort);
    EXPECT_TRUE(g.MsgCancelar);
    EXPECT_EQ(Avisos("Arquivo Gerado"),
              std::vector<std::string>(
                  {"Empregado: 1 - Rateado - Favor revisar empregados com 1 ou mais históricos "
                   "de Tomadores dentro do período de gozo das férias."}));
  }
}

TEST_P(PagamentoSalario, VacationAndAgreementReceiptsOfEmployeesAndBeneficiaries) {
  Base();
  Contrato(1, "Férias", "1");
  Inserir("FUNCSINDICATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND",
          pl::VarArrayOf({1, 1, D(2020, 1, 1), 4}));
  Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DIASFALTAS",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31), 2.0}));
  Inserir("RECIBOFERIAS",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
          "DIASFERIAS, DIASABONO, DATAABONO, DATAPGTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 10), 1, D(2025, 7, 29), 20.0, 10.0, D(2025, 7, 30),
                          D(2025, 7, 8)}));
  Inserir("FERIASEVENTO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
          "VALOREVENTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 10), 1, 5020, 2000.0}));
  // Banco do Brasil's digits of accounts 11 (1x2 + 1x3 = 5, 11 - 5 = 6) and 22 (10, digit 1).
  Inserir("PENSAOJUD",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, CPFBENEF, MODOPGTO, CODIGOBANCO, "
          "NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA",
          pl::VarArrayOf({1, 1, 1, "Filha", "12345678909", 3, 1, 100, "11", "6", 1}));
  Inserir("CALCULOPENSAO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOBENEF, VALORPENSAO, DATAPGTO, DATAINICIAL, "
          "DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS",
          pl::VarArrayOf({1, 1, 1, 1, 300.0, D(2025, 7, 8), D(2024, 1, 1), D(2025, 7, 10), 1}));
  Contrato(2, "Acordo", "2");
  Inserir("RESILICAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATARESILICAO, DATAPGTO",
          pl::VarArrayOf({1, 2, 1, D(2025, 7, 5), D(2025, 7, 15)}));
  Inserir("RESILICAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, VALOREVENTO",
          pl::VarArrayOf({1, 2, 1, 5020, 900.0}));
  Inserir("PENSAOJUD",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, CPFBENEF, MODOPGTO, CODIGOBANCO, "
          "NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA",
          pl::VarArrayOf({1, 2, 1, "Filho", "98765432100", 3, 1, 100, "22", "1", 1}));
  Inserir("CALCULOPENSAO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOBENEF, VALORPENSAO, DATAPGTO, RESILICAOSEQ",
          pl::VarArrayOf({1, 2, 1, 1, 100.0, D(2025, 7, 15), 1}));

  TmoxOGerarSalario& g = Gerador("26");
  g.PensaoJud = nepFuncEPensao;
  auto arq = g.GerarDados();
  ASSERT_EQ(arq->TotalRegE(), 4);
  std::map<std::string, const TRegE*> por;
  for (int i = 0; i < arq->TotalRegE(); ++i) por[arq->GetRegE(i).ChaveFavorecido] = &arq->GetRegE(i);
  const TRegE& fe = *por.at("F000001");
  EXPECT_EQ(fe.TipoExportacao, 2);
  EXPECT_EQ(fe.Origem, "F");
  EXPECT_EQ(fe.CodigoTipoCalc, 50);
  EXPECT_DOUBLE_EQ(fe.ValorEvento, 2000.0);
  EXPECT_EQ(fe.DiasFerias, 20);
  EXPECT_EQ(fe.DiasAbono, 10);
  EXPECT_EQ(fe.DiasFaltasFerias, 2);
  EXPECT_EQ(fe.CodigoSind, 4);
  EXPECT_DOUBLE_EQ(fe.Compet, pl::EncodeDate(2025, 7, 10));
  EXPECT_DOUBLE_EQ(fe.DataInicialPerAquis, pl::EncodeDate(2024, 1, 1));
  EXPECT_DOUBLE_EQ(fe.DataFinalFerias, pl::EncodeDate(2025, 7, 29));
  EXPECT_DOUBLE_EQ(fe.DataAbono, pl::EncodeDate(2025, 7, 30));
  const TRegE& fp = *por.at("P000001");
  EXPECT_EQ(fp.TipoExportacao, 2);
  EXPECT_EQ(fp.CodigoTipoCalc, 50);
  EXPECT_DOUBLE_EQ(fp.ValorEvento, 300.0);
  EXPECT_EQ(fp.DiasFerias, 20);
  EXPECT_EQ(fp.CodigoSind, 0);
  const TRegE& ae = *por.at("F000002");
  EXPECT_EQ(ae.TipoExportacao, 2);
  EXPECT_EQ(ae.Origem, "R");
  EXPECT_EQ(ae.CodigoTipoCalc, 1);
  EXPECT_DOUBLE_EQ(ae.Compet, pl::EncodeDate(2025, 7, 15));
  EXPECT_DOUBLE_EQ(ae.ValorEvento, 900.0);
  const TRegE& ap = *por.at("P000002");
  EXPECT_EQ(ap.TipoExportacao, 1);
  EXPECT_DOUBLE_EQ(ap.ValorEvento, 100.0);

  // The union selection reads the union row of the vacation's first day.
  g.PensaoJud = nepSemPensao;
  g.CodigoSind = "4";
  EXPECT_EQ(Chaves(*g.GerarDados()), std::vector<std::string>({"F000001"}));
  g.CodigoSind = "5";
  EXPECT_EQ(g.GerarDados()->TotalRegE(), 0);
}

TEST_P(PagamentoSalario, SelectionsBankOptionsAndPixNarrowThePayees) {
  Base();
  Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({341, 200, "1"}));
  Contrato(1, "Um", "1", 1, 100);
  Contrato(2, "Dois", "2", 237, 100);
  Contrato(3, "Três", "3", 341, 200, "1000", 101, pl::Variant::Null(), 2);
  for (int c : {1, 2, 3}) NoPeriodo(c, 100.0);
  Inserir("FUNCPIX", "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, CHAVEPIX",
          pl::VarArrayOf({1, 1, 1, "chave@pix"}));
  Inserir("FUNCPIX", "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX", pl::VarArrayOf({1, 2, 0}));
  struct Caso {
    const char* nome;
    std::function<void(TmoxOGerarSalario&)> ajuste;
    std::vector<std::string> chaves;
  };
  const std::vector<Caso> casos = {
      {"todos", [](TmoxOGerarSalario&) {}, {"F000001", "F000002", "F000003"}},
      {"banco da empresa", [](TmoxOGerarSalario& g) { g.QualBanco = 1; }, {"F000001"}},
      {"bancos ignorados", [](TmoxOGerarSalario& g) { g.IgnoraBanco = "237;341"; }, {"F000001"}},
      {"agência", [](TmoxOGerarSalario& g) { g.AgenciaFunc = 100; }, {"F000001", "F000002"}},
      {"só PIX", [](TmoxOGerarSalario& g) { g.Banco = 30341; }, {"F000001"}},
      {"sem PIX", [](TmoxOGerarSalario& g) { g.FormaLancamento = 1; }, {"F000002", "F000003"}},
      {"tipo de conta", [](TmoxOGerarSalario& g) { g.TipoConta = "2"; }, {"F000003"}},
      {"contratos", [](TmoxOGerarSalario& g) { g.CodigoFuncContr = "1..2"; }, {"F000001", "F000002"}},
      {"estabelecimento", [](TmoxOGerarSalario& g) { g.Estabs = "2"; }, {}},
      {"tipo de contrato",
       [](TmoxOGerarSalario& g) { g.CodigoTipoContr = "1"; },
       {"F000001", "F000002", "F000003"}},
      {"outra empresa na lista", [](TmoxOGerarSalario& g) { g.SetEmpresasParaRegE("2"); }, {}},
      {"empresa na lista",
       [](TmoxOGerarSalario& g) { g.SetEmpresasParaRegE("1;3"); },
       {"F000001", "F000002", "F000003"}},
  };
  for (const Caso& c : casos) {
    TmoxOGerarSalario g;
    TmoxOGerarSalario& base = Gerador("1");
    g.CodigoEmpresa = base.CodigoEmpresa;
    g.CodigoEstab = 1;
    g.CodigoBanco = 1;
    g.AgenciaEmpresa = 100;
    g.CodigoConta = "555";
    g.GerarValor = "1";
    g.DataInicial = base.DataInicial;
    g.DataFinal = base.DataFinal;
    g.GerenteAviso = &aviso_;
    c.ajuste(g);
    std::vector<std::string> chaves = Chaves(*g.GerarDados());
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, c.chaves) << c.nome;
  }
}

TEST_P(PagamentoSalario, OtherCompanyRunPaysWhatIsApportionedToIt) {
  Base();
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({5, "Tomadora"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP", pl::VarArrayOf({1, 5}));
  // Account 777: 7x2 + 7x3 + 7x4 = 63, remainder 8, digit 3.
  Inserir("OUTRAEMPRESAAGENCIABANCO",
          "CODIGOEMPRESA, CODIGOOUTEMP, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA",
          pl::VarArrayOf({1, 5, 1, 100, "777", "3"}));
  Contrato(1, "Rateado", "1");
  NoPeriodo(1, 1000.0);
  int seq = 0;
  for (auto [outEmp, valor] : {std::pair{5, 600.0}, std::pair{6, 400.0}})
    Inserir("CALCULORATEIO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, VALOREVENTO",
            pl::VarArrayOf({1, 1, 10, 5020, ++seq, outEmp, valor}));
  Contrato(2, "Não rateado", "2");
  NoPeriodo(2, 700.0);
  Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO",
          pl::VarArrayOf({1, 2, 0, D(2025, 6, 30), D(2025, 7, 8), 1}));
  Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
          pl::VarArrayOf({1, 2, 0, 5020, 500.0}));
  Inserir("RESCISAORATEIO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, CODIGOOUTEMP, VALOREVENTO",
          pl::VarArrayOf({1, 2, 0, 5020, 1, 5, 500.0}));
  TmoxOGerarSalario& g = Gerador("13");
  g.CodigoConta = "777";
  g.CodigoEmpEmp = 5;
  g.CodigoEmp = "5";
  g.CodigoPerCalculo = 10;
  auto arq = g.GerarDados();
  // Bank 1 orders by net value.
  ASSERT_EQ(Chaves(*arq), std::vector<std::string>({"F000002", "F000001"}));
  EXPECT_DOUBLE_EQ(arq->GetRegE(0).ValorEvento, 500.0);
  EXPECT_EQ(arq->GetRegE(0).TipoExportacao, 3);
  EXPECT_DOUBLE_EQ(arq->GetRegE(1).ValorEvento, 600.0);
  EXPECT_EQ(arq->GetRegE(1).TipoExportacao, 1);
  EXPECT_FALSE(g.MsgCancelar);
  EXPECT_TRUE(aviso_.IsEmpty());
}

TEST_P(PagamentoSalario, ExportScreenTextsRunWithNamedParameters) {
  Base();
  Contrato(1, "A", "1");
  NoPeriodo(1, 100.0);
  pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOSINDDISSIDIOEMP = 4, TIPOINTEGRACAO = 2");
  Inserir("SINDDISSIDIOCALCULOPARC",
          "CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP, PARCELA, CODIGOPERCALCULODISSIDIO, PAGTO",
          pl::VarArrayOf({1, 4, 1, 10, D(2025, 7, 4)}));
  using S = TnMoxSQLExportSal;
  auto compet = pl::ExecutarSQL(S::PegarSqlMesmaCompetPeriodoCalculoIntegrado(), pl::VarArrayOf({1, 10}));
  EXPECT_DOUBLE_EQ(compet->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2025, 6, 1));
  for (bool dissidio : {true, false}) {
    auto ds = pl::ExecutarSQL(S::PegarSqlMesmaDataPagtoPeriodoCalculoIntegrado(dissidio),
                              pl::VarArrayOf({1, D(2025, 7, 4), 11, 2, dissidio ? 4 : 10}));
    ASSERT_FALSE(ds->Eof());
    EXPECT_DOUBLE_EQ(ds->FieldByName("DATAPGTOFOLHA")->AsDateTime(), pl::EncodeDate(2025, 7, 4));
  }
  // The two forms differ only in their last condition.
  const std::string comDissidio = S::PegarSqlMesmaDataPagtoPeriodoCalculoIntegrado(true);
  const std::string comPeriodo = S::PegarSqlMesmaDataPagtoPeriodoCalculoIntegrado(false);
  const auto fim1 = comDissidio.rfind(" AND PC."), fim2 = comPeriodo.rfind(" AND PC.");
  EXPECT_EQ(comDissidio.substr(0, fim1), comPeriodo.substr(0, fim2));
  EXPECT_EQ(comDissidio.substr(fim1), " AND PC.CODIGOSINDDISSIDIOEMP = :CODIGO");
  EXPECT_EQ(comPeriodo.substr(fim2), " AND PC.CODIGOPERCALCULO      = :CODIGO");
  auto dis = pl::ExecutarSQL(S::PegarSqlDissidioPeriodoCalculoIntegrado(), pl::VarArrayOf({1, 4, 11, 2}));
  EXPECT_EQ(dis->FieldByName("CODIGOPERCALCULO")->AsInteger(), 10);
  EXPECT_EQ(dis->FieldByName("CODIGOSINDDISSIDIOEMP")->AsInteger(), 4);
  auto per = pl::ExecutarSQL(S::PegarSqlPeriodoCalculoDissidio(), pl::VarArrayOf({1, 4, 11}));
  EXPECT_EQ(per->FieldByName("CODIGOPERCALCULO")->AsInteger(), 10);
}

// The files write the establishment's registration type at the position the
// bank reads its number by: a type that disagrees with the number stops the
// gathering, naming the establishment, before any file exists.
TEST_P(PagamentoSalario, RegistrationTypeMustAgreeWithTheNumber) {
  Base();
  struct Caso {
    int tipo;
    const char* numero;
    const char* erro;  // empty: gathered
  } casos[] = {
      {2, "12345678000195", ""},
      {1, "12345678909", ""},
      {1, "12345678000195",
       "Estabelecimento 1 - Matriz: o tipo de inscrição 1 (CPF) não confere com a inscrição federal "
       "\"12345678000195\" (um CPF válido tem 11 dígitos). Arquivo não gerado."},
      {2, "12345678909",
       "Estabelecimento 1 - Matriz: o tipo de inscrição 2 (CNPJ) não confere com a inscrição federal "
       "\"12345678909\" (um CNPJ válido tem 14 dígitos). Arquivo não gerado."},
      {2, "12345678000190", "(CNPJ) não confere com a inscrição federal \"12345678000190\""},  // check digit
      {1, "12345678900", "(CPF) não confere com a inscrição federal \"12345678900\""},
      {1, "11111111111", "(CPF) não confere"},  // one repeated digit
      {3, "123456789012", ""},                   // other kinds are not CPF or CNPJ
  };
  for (const Caso& c : casos) {
    pl::ExecutarSQLDireto("UPDATE ESTAB SET TIPOINSCR = " + std::to_string(c.tipo) + ", INSCRFEDERAL = '" +
                          c.numero + "' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    TmoxOGerarSalario& g = Gerador("1");
    SCOPED_TRACE(c.numero);
    if (*c.erro == 0) {
      auto arq = g.GerarDados();
      EXPECT_EQ(arq->TipoInscr, c.tipo);
      EXPECT_EQ(arq->InscrFederal, c.numero);
    } else {
      const std::string msg = MensagemDe([&] { g.GerarDados(); });
      EXPECT_NE(msg.find(c.erro), std::string::npos) << msg;
    }
  }
}

}  // namespace teste_regras
