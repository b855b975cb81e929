#pragma once
// The CAGED run on a small company: which movements are declared, the values
// of records A, B, C and Z, the adjustment kinds, the notices, and what the
// run leaves in the database.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/rais-caged/Dadoscaged.h"
#include "wagebase/rais-caged/nmoxOCaged.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class Caged : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Comércio Um Ltda"}));
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({2, "Indústria Dois"}));
    Inserir("CFGEMPRESAKIV", "CODIGOEMPRESA, TIPOENQUAD", pl::VarArrayOf({1, 3}));
    Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({1, "Rua"}));
    Estab(1, 1, "12345678000195");
    Estab(2, 1, "98765432000110");
    // contract types: declared, declared part-time, not declared
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR, CONSTACAGED", pl::VarArrayOf({1, "01", "1"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR, CONSTACAGED", pl::VarArrayOf({2, "03", "1"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR, CONSTACAGED", pl::VarArrayOf({3, "01", "0"}));
    Inserir("CARGO", "CODIGOCARGO, CBO", pl::VarArrayOf({1, "252210"}));
    Inserir("CARGO", "CODIGOCARGO, CBO", pl::VarArrayOf({2, "782510"}));  // truck driver
    Inserir("ESCALA", "CODIGOESCALA, CARGAHORMENSAL", pl::VarArrayOf({1, 13200}));
    Inserir("ESCALA", "CODIGOESCALA, CARGAHORMENSAL", pl::VarArrayOf({2, 13499}));
    Inserir("CAUSADEMISSAO", "CODIGOCAUSA, CODIGOMOTIVODESLIG", pl::VarArrayOf({1, "02"}));
    Inserir("CAUSADEMISSAO", "CODIGOCAUSA, CODIGOMOTIVODESLIG", pl::VarArrayOf({2, "36"}));
    Inserir("CAUSADEMISSAO", "CODIGOCAUSA, CODIGOMOTIVODESLIG", pl::VarArrayOf({3, pl::Variant::Null()}));
    Inserir("CONTADOR",
            "CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERECOCONT, NUMENDERCONT, "
            "COMPLENDERCONT, CEPENDERCONT, SIGLAESTADO, DDDFONE, NUMEROFONE, RAMAL, DATAALTERENDER, EMAIL",
            pl::VarArrayOf({1, "Contábil Alfa", 2, "11.222.333/0001-81", 1, "das Acácias", 0, "conj. 5", "04567-000",
                            "SP", "11", "3333-4444", "12", D(2024, 3, 10), "alfa@contabil.com"}));
    Inserir("CONTADOR", "CODIGOCONT, NOMECONT, INSCRFEDERAL, EMAIL",
            pl::VarArrayOf({2, "José Índio", "123.456.789-09", "jose@contábil.com"}));
  }

  static void Estab(int empresa, int estab, const char* cnpj, pl::Variant tipoLogr = 1, bool comCfg = true,
                    int tipoInscr = 2) {
    Inserir("ESTAB",
            "CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERESTAB, NUMENDERESTAB, "
            "COMPLENDERESTAB, BAIRROENDERESTAB, CEPENDERESTAB, SIGLAESTADO, DDDFONE, NUMEROFONE, EMAIL, "
            "CODIGOATIVFEDERAL, DATAALTERENDER",
            pl::VarArrayOf({empresa, estab, tipoInscr, cnpj, tipoLogr, "das Flores", "0", "sala 2", "Centro",
                            "01310-100", "SP", "11", "32221111", "RH@Comércio.com.BR", "4711-3/02", D(2024, 2, 1)}));
    if (comCfg) Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({empresa, estab}));
  }

  // A contract admitted at `adm` in establishment `estab`, with a person of
  // its own (code = company * 1000 + contract), a job and a schedule.
  struct Contrato {
    int empresa = 1, contrato = 1, estab = 1, tipoContr = 1, cargo = 1, escala = 1;
    pl::Variant adm = D(2024, 3, 5);
    pl::Variant tipoAdmCaged = 20;
    pl::Variant seguro = "0";
    pl::Variant categoria = 1;
    pl::Variant categEsocial = 101;
    pl::Variant regimeJor = 1;
    const char* nome = "Maria da Silva";
    pl::Variant grau = "07";
    pl::Variant serie = "00123";
    std::vector<const char*> deficiencias;  // DEFFISICA, DEFMENTAL ...
  };
  static void Criar(const Contrato& c) {
    const int pessoa = c.empresa * 1000 + c.contrato;
    std::string colunas = "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, SEXO, DATANASC, GRAUINSTR, RACACOR, CEP";
    std::vector<pl::Variant> valores = {pessoa, c.nome, "52998224725", "12055556667", "F", D(1990, 3, 5),
                                        c.grau, 2, "01310-100"};
    for (const char* d : c.deficiencias) {
      colunas += std::string(", ") + d;
      valores.push_back("1");
    }
    Inserir("FUNCPESSOA", colunas, pl::Variant(valores));
    Inserir("FUNCCONTRATO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGORIA, CATEGESOCIAL, "
            "RECEBSEGURODESEMPREGO",
            pl::VarArrayOf({c.empresa, c.contrato, pessoa, c.tipoContr, c.adm, c.categoria, c.categEsocial, c.seguro}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF, TIPOADMCAGED",
            pl::VarArrayOf({c.empresa, c.contrato, c.adm, c.estab, 0, c.tipoAdmCaged}));
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO",
            pl::VarArrayOf({c.empresa, c.contrato, c.adm, c.cargo}));
    Inserir("FUNCESCALA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, REGIMEJOR",
            pl::VarArrayOf({c.empresa, c.contrato, c.adm, c.escala, c.regimeJor}));
    Inserir("FUNCCTPS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS",
            pl::VarArrayOf({c.empresa, c.contrato, c.adm, "1234567", c.serie, "SP"}));
  }
  static void Contratar(int contrato, const char* nome = "Maria da Silva") {
    Contrato c;
    c.contrato = contrato;
    c.nome = nome;
    Criar(c);
  }
  // Terminates the contract on `data` (termination type, CAGED type and cause).
  static void Desligar(int empresa, int contrato, pl::Variant data, pl::Variant tipoAfast = 31, int tipoRescisao = 1,
                       int causa = 1) {
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                          pl::VarArrayOf({data, empresa, contrato}));
    Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, TIPOAFASTCAGED, CODIGOCAUSA",
            pl::VarArrayOf({empresa, contrato, 0, data, tipoRescisao, tipoAfast, causa}));
  }
  static void Remuneracao(int empresa, int contrato, double valor) {
    Inserir("CAGEDREMUN", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, VALORREMUN",
            pl::VarArrayOf({empresa, contrato, D(2024, 3, 1), valor}));
  }
  static void Salario(int empresa, int contrato, int tipo, double valor) {
    Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
            pl::VarArrayOf({empresa, contrato, D(2024, 1, 1), 1, tipo, valor}));
  }

  // A generator for March 2024, responsible 1 and contact 2.
  static std::unique_ptr<TmoxOCaged> Gerador(int tipoCaged = 0) {
    auto g = std::make_unique<TmoxOCaged>();
    g->TipoCaged = tipoCaged;
    g->DataInicial = pl::EncodeDate(2024, 3, 1);
    g->DataFinal = pl::EncodeDate(2024, 3, 31);
    g->Responsavel = 1;
    g->Contato = 2;
    g->MeioFisico = 4;
    g->Autoriz = 77;
    return g;
  }

  // The movement records of every record B, in order.
  static std::vector<const TRegC*> Movimentos(const TCaged& c) {
    std::vector<const TRegC*> r;
    for (int b = 0; b < c.RegBCount(); ++b)
      for (int i = 0; i < c.GetRegB(b).RegCCount(); ++i) r.push_back(&c.GetRegB(b).GetRegC(i));
    return r;
  }
  static std::vector<int> Contratos(const TCaged& c) {
    std::vector<int> r;
    for (const TRegC* m : Movimentos(c)) r.push_back(m->CodigoFuncContr);
    return r;
  }
  static const TRegC& DoContrato(const TCaged& c, int contrato) {
    for (const TRegC* m : Movimentos(c))
      if (m->CodigoFuncContr == contrato) return *m;
    throw std::runtime_error("contrato " + std::to_string(contrato) + " sem movimento");
  }
};

TEST_P(Caged, GeraOsRegistrosADoResponsavelBDaFilialCDasMovimentacoesEZDoContato) {
  Contratar(1, "Maria da Silva");
  Remuneracao(1, 1, 1500.0);
  Contrato antigo;
  antigo.contrato = 2;
  antigo.adm = D(2020, 1, 10);
  antigo.nome = "Pedro Alves";
  Criar(antigo);
  Desligar(1, 2, D(2024, 3, 15));
  Contrato outro;  // employed on the first day, not moving
  outro.contrato = 3;
  outro.adm = D(2021, 6, 1);
  Criar(outro);

  auto g = Gerador();
  auto c = g->GerarCaged();

  EXPECT_EQ(c->TipoRegistroA, "A");
  EXPECT_EQ(c->Leiaute, "L2009");
  EXPECT_EQ(c->MeioFisico, 4);
  EXPECT_EQ(c->Autorizacao, 77);
  EXPECT_EQ(c->Competencia, 32024);
  EXPECT_EQ(c->Alteracao, 2);  // the accountant moved on 10 March
  EXPECT_EQ(c->Sequencia, 1);
  EXPECT_EQ(c->TipoInscricao, 2);
  EXPECT_EQ(c->NumeroInscricao, 11222333000181LL);
  EXPECT_EQ(c->Nome, "CONTÁBIL ALFA");
  EXPECT_EQ(c->Endereco, "RUA DAS ACÁCIAS CONJ. 5");  // number 0 left out
  EXPECT_EQ(c->CEP, 4567000);
  EXPECT_EQ(c->UF, "SP");
  EXPECT_EQ(c->DDD, 11);
  EXPECT_EQ(c->Telefone, 33334444);
  EXPECT_EQ(c->Ramal, 12);
  EXPECT_EQ(c->TotalEstabelecimentos, 1);
  EXPECT_EQ(c->TotalMovimentacoes, 2);

  ASSERT_EQ(c->RegBCount(), 1);
  const TRegB& b = c->GetRegB(0);
  EXPECT_EQ(b.CodigoEmpresa, 1);
  EXPECT_EQ(b.CodigoEstab, 1);
  EXPECT_EQ(b.TipoRegistro, "B");
  EXPECT_EQ(b.TipoIdentificador, 2);
  EXPECT_EQ(b.NumeroIdentificador, 12345678000195LL);
  EXPECT_EQ(b.Sequencia, 2);
  EXPECT_EQ(b.PrimeiraDeclaracao, 1);
  EXPECT_EQ(b.Alteracao, 1);
  EXPECT_EQ(b.CEP, 1310100);
  EXPECT_EQ(b.Nome, "COMÉRCIO UM LTDA");
  EXPECT_EQ(b.Endereco, "RUA DAS FLORES SN SALA 2");
  EXPECT_EQ(b.Bairro, "CENTRO");
  EXPECT_EQ(b.UF, "SP");
  EXPECT_EQ(b.TotalEmpregadosExistentes, 2);  // contracts 2 and 3
  EXPECT_EQ(b.Porte, "1");                    // size 3
  EXPECT_EQ(b.AtividadeEconomica, 4711302);
  EXPECT_EQ(b.Telefone, 32221111);
  EXPECT_EQ(b.Email, "rh@comercio.com.br");

  ASSERT_EQ(b.RegCCount(), 2);
  const TRegC& adm = b.GetRegC(0);
  EXPECT_EQ(adm.CodigoFuncContr, 1);
  EXPECT_EQ(adm.TipoRegistro, "C");
  EXPECT_EQ(adm.NumeroIdentificador, 12345678000195LL);
  EXPECT_EQ(adm.Sequencia, 3);
  EXPECT_EQ(adm.PIS, 12055556667LL);
  EXPECT_EQ(adm.Sexo, 2);
  EXPECT_EQ(adm.DataNascimento, 5031990);
  EXPECT_EQ(adm.GrauInstrucao, 7);
  EXPECT_EQ(adm.Remuneracao, 150000);
  EXPECT_EQ(adm.HorasSemanais, 44);
  EXPECT_EQ(adm.DataAdmissao, 5032024);
  EXPECT_EQ(adm.TipoMovimento, 20);
  EXPECT_EQ(adm.DiaDesligamento, 0);
  EXPECT_EQ(adm.Nome, "MARIA DA SILVA");
  EXPECT_EQ(adm.NumeroCTPS, "1234567");
  EXPECT_EQ(adm.SerieCTPS, "0123");  // five digits lose the first
  EXPECT_EQ(adm.UFCTPS, "SP");
  EXPECT_EQ(adm.RacaCor, 2);
  EXPECT_EQ(adm.Deficiencia, "0");
  EXPECT_EQ(adm.CBO, "252210");
  EXPECT_EQ(adm.Aprendiz, "2");
  EXPECT_EQ(adm.CPF, 52998224725LL);
  EXPECT_EQ(adm.CEP, 1310100);
  EXPECT_EQ(adm.DataAdm, pl::EncodeDate(2024, 3, 5));
  EXPECT_EQ(adm.TrabalhoParcial, 2);
  EXPECT_EQ(adm.Teletrabalho, 2);
  EXPECT_EQ(adm.TrabalhoIntermitente, 2);
  EXPECT_TRUE(adm.NumeroExameToxicologico.empty());

  const TRegC& dem = b.GetRegC(1);
  EXPECT_EQ(dem.CodigoFuncContr, 2);
  EXPECT_EQ(dem.Sequencia, 4);
  EXPECT_EQ(dem.TipoMovimento, 31);
  EXPECT_EQ(dem.DiaDesligamento, 15);
  EXPECT_EQ(dem.DataAdmissao, 10012020);

  EXPECT_EQ(c->TipoRegistroZ, "Z");
  EXPECT_EQ(c->NomeContato, "JOSE INDIO");
  EXPECT_EQ(c->EmailContato, "JOSE@CONTABIL.COM");
  EXPECT_EQ(c->InscricaoContato, "12345678909");

  // The establishment is marked as declared; the work rows are gone.
  EXPECT_EQ(Contar("CFGESTABMOX", "CODIGOEMPRESA = 1 AND CODIGOESTAB = 1 AND PRIMEIRADECLCAGED = DATE '2024-03-01'"), 1);
  EXPECT_EQ(Contar("CLCCAGED"), 0);
  EXPECT_TRUE(g->FAvisos->IsEmpty());
}

TEST_P(Caged, EscolheAsMovimentacoesPeloTipoESelecao) {
  Contratar(1);                         // admission
  Contrato seguro;                      // admission of a worker receiving unemployment insurance
  seguro.contrato = 2;
  seguro.seguro = "1";
  Criar(seguro);
  Contrato naoDeclarado;  // contract type not declared in the CAGED
  naoDeclarado.contrato = 3;
  naoDeclarado.tipoContr = 3;
  Criar(naoDeclarado);
  // terminations: declared; cause 36; cause without motive; no CAGED type; not a dismissal
  struct D_ {
    int contrato;
    pl::Variant tipoAfast;
    int tipoResc, causa;
  } desligados[] = {{10, 31, 1, 1}, {11, 31, 1, 2}, {12, 31, 1, 3}, {13, pl::Variant::Null(), 1, 1}, {14, 31, 2, 1}};
  for (const D_& d : desligados) {
    Contrato c;
    c.contrato = d.contrato;
    c.adm = D(2022, 1, 3);
    Criar(c);
    Desligar(1, d.contrato, D(2024, 3, 20), d.tipoAfast, d.tipoResc, d.causa);
  }
  // a transfer in from another establishment on 11 March
  Contrato transf;
  transf.contrato = 20;
  transf.adm = D(2023, 5, 2);
  Criar(transf);
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF, TIPOADMCAGED",
          pl::VarArrayOf({1, 20, D(2024, 3, 11), 1, 1, 70}));
  Contrato emp2;  // the other company
  emp2.empresa = 2;
  emp2.contrato = 1;
  Criar(emp2);

  struct Caso {
    const char* nome;
    int tipo;
    bool relatorio;
    const char* empresas;
    std::vector<int> contratos;  // of the movement records, in order
  } casos[] = {
      {"normal, todas as empresas", 0, false, "", {1, 10, 20, 1}},
      {"normal, empresa 2", 0, false, "2", {1}},
      {"normal em relatório", 0, true, "1", {1, 2, 10, 20}},
      {"seguro-desemprego", 4, false, "1", {2}},
      // the movement cursor of kind 4 still takes only the insurance admissions
      {"seguro-desemprego em relatório", 4, true, "1", {2}},
      {"acerto", 2, false, "1", {1, 2, 10, 20}},
  };
  for (const Caso& k : casos) {
    auto g = Gerador(k.tipo);
    g->Relatorio = k.relatorio;
    g->Empresas = k.empresas;
    auto c = g->GerarCaged();
    EXPECT_EQ(Contratos(*c), k.contratos) << k.nome;
    EXPECT_EQ(c->TotalMovimentacoes, static_cast<int>(k.contratos.size())) << k.nome;
  }
  // A processing group gives its companies.
  Inserir("GRUPOEMPRESA", "CODIGOGRUPOPROC, CODIGOEMPRESAPROC", pl::VarArrayOf({5, 2}));
  auto g = Gerador();
  g->CodigoGrupoProc = 5;
  auto grupo = g->GerarCaged();
  ASSERT_EQ(grupo->RegBCount(), 1);
  EXPECT_EQ(grupo->GetRegB(0).CodigoEmpresa, 2);
  // Establishment and contract selections.
  g = Gerador();
  g->Estabs = "1";
  g->Funcs = "10;20";
  EXPECT_EQ(Contratos(*g->GerarCaged()), (std::vector<int>{10, 20}));
}

TEST_P(Caged, CamposDoRegistroDeMovimentacao) {
  struct Caso {
    int contrato;
    std::function<void(Contrato&)> ajuste;
    std::function<void()> dados;
    std::function<void(const TRegC&)> confere;
  } casos[] = {
      {1, [](Contrato& c) { c.deficiencias = {"DEFMENTAL", "DEFINTELECTUAL"}; }, nullptr,
       [](const TRegC& r) { EXPECT_EQ(r.Deficiencia, "5"); }},
      {2, [](Contrato& c) { c.deficiencias = {"DEFREABILITADO"}; }, nullptr,
       [](const TRegC& r) { EXPECT_EQ(r.Deficiencia, "6"); }},
      {3, [](Contrato& c) { c.deficiencias = {"DEFAUDITIVA"}; }, nullptr,
       [](const TRegC& r) { EXPECT_EQ(r.Deficiencia, "2"); }},
      {4, [](Contrato& c) { c.grau = "12"; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.GrauInstrucao, 11); }},
      {5, [](Contrato& c) { c.grau = "11"; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.GrauInstrucao, 10); }},
      {6, [](Contrato& c) { c.grau = "10"; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.GrauInstrucao, 9); }},
      {7, [](Contrato& c) { c.grau = "09"; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.GrauInstrucao, 9); }},
      // remuneration from the salary history when the calculation recorded none
      {8, nullptr, [] { Salario(1, 8, 1, 1500.0); }, [](const TRegC& r) { EXPECT_EQ(r.Remuneracao, 150000); }},
      {9, nullptr, [] { Salario(1, 9, 4, 50.0); }, [](const TRegC& r) { EXPECT_EQ(r.Remuneracao, 150000); }},
      {10, nullptr, [] { Salario(1, 10, 5, 10.0); }, [](const TRegC& r) { EXPECT_EQ(r.Remuneracao, 220000); }},
      {11, nullptr, nullptr, [](const TRegC& r) { EXPECT_EQ(r.Remuneracao, 0); }},
      {12, nullptr, [] { Remuneracao(1, 12, 0.0); Salario(1, 12, 1, 1234.56); },
       [](const TRegC& r) { EXPECT_EQ(r.Remuneracao, 123456); }},
      // weekly hours
      {13, [](Contrato& c) { c.escala = 2; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.HorasSemanais, 44); }},
      {14, [](Contrato& c) { c.categEsocial = 111; }, nullptr,
       [](const TRegC& r) {
         EXPECT_EQ(r.HorasSemanais, 1);
         EXPECT_EQ(r.TrabalhoIntermitente, 1);
       }},
      // work-card series, apprentice, part-time, telework
      {15, [](Contrato& c) { c.serie = "AB123"; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.SerieCTPS, "AB12"); }},
      {16, [](Contrato& c) { c.categoria = 7; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.Aprendiz, "1"); }},
      {17, [](Contrato& c) { c.tipoContr = 2; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.TrabalhoParcial, 1); }},
      {18, [](Contrato& c) { c.regimeJor = 4; }, nullptr, [](const TRegC& r) { EXPECT_EQ(r.Teletrabalho, 1); }},
  };
  for (const Caso& k : casos) {
    Contrato c;
    c.contrato = k.contrato;
    if (k.ajuste) k.ajuste(c);
    Criar(c);
    if (k.dados) k.dados();
  }
  auto c = Gerador()->GerarCaged();
  for (const Caso& k : casos) {
    SCOPED_TRACE("contrato " + std::to_string(k.contrato));
    k.confere(DoContrato(*c, k.contrato));
  }
}

TEST_P(Caged, PrimeiraDeclaracaoECompetencia) {
  Estab(1, 2, "12345678000276");
  Estab(1, 3, "12345678000357");
  pl::ExecutarSQLDireto("UPDATE CFGESTABMOX SET PRIMEIRADECLCAGED = DATE '2024-03-01' WHERE CODIGOESTAB = 2");
  pl::ExecutarSQLDireto("UPDATE CFGESTABMOX SET PRIMEIRADECLCAGED = DATE '2023-07-01' WHERE CODIGOESTAB = 3");
  for (int e : {1, 2, 3}) {
    Contrato c;
    c.contrato = e;
    c.estab = e;
    c.adm = D(2024, 12, 2);
    Criar(c);
  }
  auto g = Gerador();
  g->DataInicial = pl::EncodeDate(2024, 3, 1);
  g->DataFinal = pl::EncodeDate(2024, 3, 31);
  EXPECT_EQ(g->GerarCaged()->RegBCount(), 0);  // nothing moved in March

  g->DataInicial = pl::EncodeDate(2024, 12, 1);
  g->DataFinal = pl::EncodeDate(2024, 12, 31);
  auto c = g->GerarCaged();
  EXPECT_EQ(c->Competencia, 122024);
  EXPECT_EQ(c->Alteracao, 1);
  ASSERT_EQ(c->RegBCount(), 3);
  // empty -> 1; any other period -> 2
  EXPECT_EQ(c->GetRegB(0).PrimeiraDeclaracao, 1);
  EXPECT_EQ(c->GetRegB(1).PrimeiraDeclaracao, 2);
  EXPECT_EQ(c->GetRegB(2).PrimeiraDeclaracao, 2);
  EXPECT_EQ(c->GetRegB(0).Sequencia, 2);
  EXPECT_EQ(c->GetRegB(0).GetRegC(0).Sequencia, 3);
  EXPECT_EQ(c->GetRegB(1).Sequencia, 4);
  // Marked on the first declaration only.
  EXPECT_EQ(Contar("CFGESTABMOX", "CODIGOESTAB = 1 AND PRIMEIRADECLCAGED = DATE '2024-12-01'"), 1);
  EXPECT_EQ(Contar("CFGESTABMOX", "CODIGOESTAB = 3 AND PRIMEIRADECLCAGED = DATE '2023-07-01'"), 1);
  // Declared again for the same period: still the first declaration.
  EXPECT_EQ(g->GerarCaged()->GetRegB(0).PrimeiraDeclaracao, 1);
}

TEST_P(Caged, AcertosFiltramPelaPercepcaoDoSeguroENumeramDeDoisEmDois) {
  Contratar(1);                 // ordinary admission
  Contrato seguro;              // admission with unemployment insurance
  seguro.contrato = 2;
  seguro.seguro = "1";
  Criar(seguro);
  Contrato antigo;              // termination
  antigo.contrato = 3;
  antigo.adm = D(2021, 1, 4);
  Criar(antigo);
  Desligar(1, 3, D(2024, 3, 28));

  struct Caso {
    int tipo, acerto;
    bool relatorio;
    std::vector<int> contratos;
  } casos[] = {
      {1, 0, false, {1, 3}},     // only movements that are not an insurance admission
      {1, 1, false, {2}},        // only insurance admissions
      {1, 2, false, {1, 2, 3}},  // all
      {1, 1, true, {1, 2, 3}},   // report: no filter
      {2, 0, false, {1, 3}},
  };
  for (const Caso& k : casos) {
    auto g = Gerador(k.tipo);
    g->Acerto = k.acerto;
    g->Relatorio = k.relatorio;
    auto c = g->GerarCaged();
    EXPECT_EQ(Contratos(*c), k.contratos) << k.tipo << "/" << k.acerto << "/" << k.relatorio;
    EXPECT_EQ(c->TotalMovimentacoes, static_cast<int>(k.contratos.size()));
    for (const TRegC* m : Movimentos(*c)) EXPECT_EQ(m->TipoRegistro, "X");
  }
  // Kind 3: each movement record takes the sequence two after the last.
  auto c = Gerador(3)->GerarCaged();
  std::vector<int> sequencias;
  for (const TRegC* m : Movimentos(*c)) sequencias.push_back(m->Sequencia);
  EXPECT_EQ(sequencias, (std::vector<int>{4, 6, 8}));
  EXPECT_EQ(c->GetRegB(0).Sequencia, 2);
}

TEST_P(Caged, MotoristaSemExameToxicologicoEUmExamePorContrato) {
  Inserir("EXAMEMEDICO", "CODIGOEXAMEMED, TIPOEXAMEMED", pl::VarArrayOf({6, 6}));
  Inserir("EXAMEMEDICO", "CODIGOEXAMEMED, TIPOEXAMEMED", pl::VarArrayOf({7, 7}));
  Inserir("EXAMEMEDICO", "CODIGOEXAMEMED, TIPOEXAMEMED", pl::VarArrayOf({8, 7}));
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, INSCRFEDERAL", pl::VarArrayOf({1, "33.444.555/0001-66"}));
  Inserir("ESTADO", "SIGLAESTADO", pl::VarArrayOf({"PR"}));
  Inserir("CONSELHOPROFIS", "CODIGOCONSELHO, SIGLAESTADO", pl::VarArrayOf({1, "PR"}));
  Inserir("TERCEIRO", "CODIGOTERC, NOMETERC, CODIGOCONSELHO, NUMEROREGIST", pl::VarArrayOf({1, "Dr. A", 1, "CRM-12.345/PR-XYZ"}));
  auto exame = [](int contrato, int codigo, pl::Variant data, const char* numero) {
    Inserir("FUNCEXAMEMED",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, CODIGOOUTEMPEMP, CODIGOTERC, NUMEROEXAMETOXICOLOGICO",
            pl::VarArrayOf({1, contrato, codigo, data, 1, 1, numero}));
  };
  // 1: a driver without exam, admitted and dismissed in the period
  Contrato sem;
  sem.contrato = 1;
  sem.cargo = 2;
  sem.adm = D(2024, 3, 4);
  Criar(sem);
  Desligar(1, 1, D(2024, 3, 25));
  // 2: a driver with two toxicological exams and an admission exam
  Contrato com;
  com.contrato = 2;
  com.cargo = 2;
  Criar(com);
  exame(2, 6, D(2024, 3, 1), "ADM");
  exame(2, 7, D(2024, 2, 10), "TX-OLD");
  exame(2, 8, D(2024, 2, 20), "TX-NEW");
  // 3: not a driver, only an admission exam
  Contratar(3);
  exame(3, 6, D(2024, 2, 28), "ADM3");

  auto g = Gerador();
  auto c = g->GerarCaged();
  EXPECT_EQ(Contratos(*c), (std::vector<int>{1, 1, 2, 3}));
  EXPECT_EQ(c->TotalMovimentacoes, 4);
  const TRegC& r2 = DoContrato(*c, 2);
  EXPECT_EQ(r2.NumeroExameToxicologico, "TX-NEW");
  EXPECT_EQ(r2.DataExameMedico, "20022024");
  EXPECT_EQ(r2.CnpjLaboratorio, "33444555000166");
  EXPECT_EQ(r2.UFCRM, "PR");
  EXPECT_EQ(r2.CRM, "CRM12345PR");
  EXPECT_EQ(DoContrato(*c, 3).NumeroExameToxicologico, "ADM3");
  EXPECT_TRUE(DoContrato(*c, 1).NumeroExameToxicologico.empty());

  // One warning entry per movement of the driver without exam.
  const auto& grupos = g->FAvisos->Grupos();
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0].Titulo, "Motoristas profissionais sem o cadastro do exame toxicológico");
  ASSERT_EQ(grupos[0].Itens.size(), 2u);
  for (const auto& item : grupos[0].Itens) {
    EXPECT_EQ(item.Empresa, 1);
    EXPECT_EQ(item.Contrato, 1);
  }
}

TEST_P(Caged, CadaFilialRecebeSoAsProprias_ESemCadastroFicaForaComAviso) {
  Estab(1, 2, "12345678000195");  // same inscription as establishment 1
  Estab(1, 3, "12345678000357", pl::Variant::Null());  // no street type
  Estab(1, 4, "12345678000438", 1, false);             // no configuration
  Estab(1, 5, "52998224725", 1, true, 1);              // a CPF: never declared
  for (int e : {1, 2, 3, 4, 5}) {
    Contrato c;
    c.contrato = e;
    c.estab = e;
    Criar(c);
  }
  auto g = Gerador();
  auto c = g->GerarCaged();
  ASSERT_EQ(c->RegBCount(), 2);
  EXPECT_EQ(c->GetRegB(0).CodigoEstab, 1);
  EXPECT_EQ(c->GetRegB(1).CodigoEstab, 2);
  ASSERT_EQ(c->GetRegB(0).RegCCount(), 1);
  ASSERT_EQ(c->GetRegB(1).RegCCount(), 1);
  EXPECT_EQ(c->GetRegB(0).GetRegC(0).CodigoFuncContr, 1);
  EXPECT_EQ(c->GetRegB(1).GetRegC(0).CodigoFuncContr, 2);
  EXPECT_EQ(c->TotalEstabelecimentos, 2);
  EXPECT_EQ(c->TotalMovimentacoes, 2);

  const auto& grupos = g->FAvisos->Grupos();
  ASSERT_EQ(grupos.size(), 1u);
  ASSERT_EQ(grupos[0].Itens.size(), 2u);
  EXPECT_EQ(grupos[0].Itens[0].Empresa, 1);
  EXPECT_EQ(grupos[0].Itens[0].Texto, "Filial 3: falta tipo de logradouro no endereço da filial");
  EXPECT_EQ(grupos[0].Itens[1].Texto, "Filial 4: falta configuração da filial na folha (CfgEstabMox)");
}

TEST_P(Caged, CadaExecucaoTemSuaIdENaoDeixaLinhas) {
  Contratar(1);
  // Rows of another run in the work table are neither read nor removed.
  Inserir("CLCCAGED", "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAADM, TIPOMOV",
          pl::VarArrayOf({-7, 1, 1, 99, D(2024, 3, 2), 20}));
  auto g = Gerador();
  auto primeira = g->GerarCaged();
  const int id1 = g->IDCalculo();
  g->Funcs = "2";  // nobody moves
  auto segunda = g->GerarCaged();
  EXPECT_NE(g->IDCalculo(), id1);
  EXPECT_EQ(Contratos(*primeira), (std::vector<int>{1}));
  EXPECT_EQ(segunda->RegBCount(), 0);
  EXPECT_EQ(segunda->TotalMovimentacoes, 0);
  EXPECT_EQ(Contar("CLCCAGED"), 1);
  EXPECT_EQ(Contar("CLCCAGED", "IDCALCULO = -7"), 1);

  // Accountants that do not exist leave record A's fields empty and no record Z.
  g->Funcs = "";
  g->Responsavel = 99;
  g->Contato = 98;
  auto terceira = g->GerarCaged();
  EXPECT_EQ(terceira->Nome, "");
  EXPECT_EQ(terceira->NumeroInscricao, 0);
  EXPECT_EQ(terceira->Alteracao, 1);
  EXPECT_EQ(terceira->TipoRegistroA, "A");
  EXPECT_EQ(terceira->TipoRegistroZ, "");
  EXPECT_EQ(terceira->TotalMovimentacoes, 1);
}

TEST_P(Caged, FalhaDesfazAConfiguracaoEAsLinhasDeTrabalho) {
  Contratar(1);
  // The run fails after the establishment records were written.
  pl::TnFraProgresso progresso([](const pl::TnEstadoProgresso& e) {
    if (e.Texto == "Gerar Tipo Z") throw pl::Exception("falha simulada");
  });
  auto g = Gerador();
  g->CagedProgresso = &progresso;
  EXPECT_EQ(MensagemDe([&] { g->GerarCaged(); }), "falha simulada");
  EXPECT_EQ(Contar("CFGESTABMOX", "PRIMEIRADECLCAGED IS NOT NULL"), 0);
  EXPECT_EQ(Contar("CLCCAGED"), 0);
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());

  // A selection that is not codes and ranges stops before anything runs.
  g = Gerador();
  g->Funcs = "1;DROP TABLE CLCCAGED";
  EXPECT_NE(MensagemDe([&] { g->GerarCaged(); }).find("Seleção inválida"), std::string::npos);
  g->Funcs = "";
  EXPECT_EQ(g->GerarCaged()->TotalMovimentacoes, 1);
}

}  // namespace teste_regras
