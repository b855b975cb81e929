#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/screens/Painel.h"
#include "wagebase/shared-rules/nMoxConstrutorConsultaPersonalizada.h"
#include "wagebase/tests/SharedRulesBanco.h"

using namespace pl;
using teste_regras::BancoRegras;

namespace {

using Campos = std::vector<std::string>;

const Campos kCamposContrato{"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATADEM"};
const Campos kCamposSalario{"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "SEQ", "VALORSAL"};
const Campos kCamposAfast{"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAAFAST", "SEQ", "DATATERMINO"};

std::unique_ptr<TnMoxConstrutorConsultaPersonalizada> Construtor(TnConsultaPersonalizada& c,
                                                                  TnpqDovodOroza* painel) {
  auto b = TnConstrutorConsultaPersonalizada::Criar<TnMoxConstrutorConsultaPersonalizada>(c, painel);
  b->CriarParametros();
  return b;
}

// Contracts with their salary and absence histories, linked by contract.
void MontarConsultaHistoricos(TnConsultaPersonalizada& c) {
  c.AddDM("TnMoxDMFuncContrato", "FC", kTipoDMCadastro, "FUNCCONTRATO", kCamposContrato, {"CODIGOFUNCCONTR"});
  c.AddDM("TnMoxDMFuncSalario", "FS", kTipoDMCadastro, "FUNCSALARIO", kCamposSalario, {"DATAINICIAL", "VALORSAL"});
  c.AddDM("TnMoxDMAfastamento", "AF", kTipoDMCadastro, "AFASTAMENTO", kCamposAfast, {"DATAAFAST"});
  c.AddLigacao("TnMoxDMFuncContrato", "TnMoxDMFuncSalario", "CODIGOEMPRESA;CODIGOFUNCCONTR",
               "CODIGOEMPRESA;CODIGOFUNCCONTR");
  c.AddLigacao("TnMoxDMFuncContrato", "TnMoxDMAfastamento", "CODIGOEMPRESA;CODIGOFUNCCONTR",
               "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

class ConsultaPersonalizadaBanco : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    for (int f : {10, 11, 12})
      Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM",
              VarArrayOf({1, f, f, 1, D(2020, 1, 1), f == 12 ? D(2024, 2, 10) : Variant::Null()}));
    struct S {
      int func;
      int a, m, d;
      double valor;
    };
    // 10: the raise of 15/03 starts on the emission date itself; 11: only
    // entries after the date; 12: two entries before it.
    for (const S& s : {S{10, 2023, 1, 1, 1000}, S{10, 2024, 3, 1, 1100}, S{10, 2024, 3, 15, 1200},
                       S{11, 2024, 4, 1, 2000}, S{12, 2023, 6, 1, 3000}, S{12, 2024, 1, 1, 3100}})
      Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
              VarArrayOf({1, s.func, D(s.a, s.m, s.d), 1, 1, s.valor}));
    struct A {
      int func;
      Variant inicio, termino;
    };
    // 10: an ended absence and an open one; 11: the date falls inside a
    // closed absence; 12: only an absence already ended.
    for (const A& a : {A{10, D(2024, 1, 10), D(2024, 1, 20)}, A{10, D(2024, 3, 1), Variant::Null()},
                       A{11, D(2024, 3, 10), D(2024, 3, 20)}, A{12, D(2024, 1, 5), D(2024, 1, 8)}})
      Inserir("AFASTAMENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO",
              VarArrayOf({1, a.func, a.inicio, 1, 5, a.termino}));
  }

  struct Linha {
    std::string salario, valor, afast;
  };
  // Rows by contract (several rows of one contract would be a fault).
  static std::map<int, Linha> Executar(const std::string& sql) {
    std::map<int, Linha> r;
    auto ds = ExecutarSQL(sql);
    for (; !ds->Eof(); ds->Next()) {
      int f = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      EXPECT_EQ(r.count(f), 0u) << "contrato repetido " << f;
      auto txt = [&](const char* c) {
        auto* fl = ds->FieldByName(c);
        return fl->IsNull() ? std::string("-") : fl->AsString();
      };
      r[f] = {txt("DATAINICIAL"), txt("VALORSAL"), txt("DATAAFAST")};
    }
    return r;
  }
};

// Each history joins, per contract, only its entry in force at the emission
// date: without an end column the latest start before the date (an entry
// starting on the date itself is not taken), with one the entry covering the
// date or the open one started before it.
TEST_P(ConsultaPersonalizadaBanco, HistoricosPegamRegistroVigenteNaDataDeEmissao) {
  TnConsultaPersonalizada c;
  MontarConsultaHistoricos(c);
  TnpqDovodOroza painel;
  auto b = Construtor(c, &painel);
  painel.Param("pDataEmissao").SetValue("15/03/2024");

  auto r = Executar(b->GerarSQL());
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[10].salario, "01/03/2024");
  EXPECT_EQ(r[10].valor, "1100");
  EXPECT_EQ(r[10].afast, "01/03/2024");
  EXPECT_EQ(r[11].salario, "-");
  EXPECT_EQ(r[11].afast, "10/03/2024");
  EXPECT_EQ(r[12].salario, "01/01/2024");
  EXPECT_EQ(r[12].afast, "-");
}

// "pListarDemitidos" keeps contracts without dismissal or dismissed on or
// after the date; left blank it adds nothing.
TEST_P(ConsultaPersonalizadaBanco, ListarDemitidosFiltraPelaDataDeDemissao) {
  TnConsultaPersonalizada c;
  c.AddDM("TnMoxDMFuncSalario", "FS", kTipoDMCadastro, "FUNCSALARIO", kCamposSalario, {"DATAINICIAL"});
  c.AddDM("TnMoxDMFuncContrato", "FC", kTipoDMCadastro, "FUNCCONTRATO", kCamposContrato, {"CODIGOFUNCCONTR"});
  c.AddLigacao("TnMoxDMFuncSalario", "TnMoxDMFuncContrato", "CODIGOEMPRESA;CODIGOFUNCCONTR",
               "CODIGOEMPRESA;CODIGOFUNCCONTR");
  TnpqDovodOroza painel;
  auto b = Construtor(c, &painel);
  ASSERT_TRUE(painel.ParamExists("pListarDemitidos"));
  painel.Param("pDataEmissao").SetValue("01/06/2024");

  auto contarContratos = [&] {
    std::set<int> f;
    for (auto ds = ExecutarSQL(b->GerarSQL()); !ds->Eof(); ds->Next())
      if (!ds->FieldByName("CODIGOFUNCCONTR")->IsNull()) f.insert(ds->FieldByName("CODIGOFUNCCONTR")->AsInteger());
    return static_cast<int>(f.size());
  };
  EXPECT_EQ(b->GerarSQL().find("DATADEM"), std::string::npos);
  EXPECT_EQ(contarContratos(), 3);
  painel.Param("pListarDemitidos").SetValue("01/03/2024");
  EXPECT_EQ(contarContratos(), 2);  // 12 was dismissed on 10/02/2024
  painel.Param("pListarDemitidos").SetValue("01/02/2024");
  EXPECT_EQ(contarContratos(), 3);
}

INSTANTIATE_TEST_SUITE_P(Bancos, ConsultaPersonalizadaBanco,
                         ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

// Without a panel the emission date is today.
TEST(ConsultaPersonalizada, SemPainelDataDeEmissaoEhAtual) {
  SetDataHoraFixa(EncodeDate(2025, 7, 9) + 0.5);
  TnConsultaPersonalizada c;
  MontarConsultaHistoricos(c);
  auto b = Construtor(c, nullptr);
  std::string sql = b->GerarSQL();
  SetDataHoraFixa(0);
  EXPECT_NE(sql.find(" and FHFS.DATAINICIAL < DATE '2025-07-09' ) "), std::string::npos) << sql;
  EXPECT_NE(sql.find(" or (FHAF.DATAAFAST < DATE '2025-07-09' and FHAF.DATATERMINO is null)))"), std::string::npos)
      << sql;
  // The absence history numbers its entries but has no DATAINICIAL: no
  // sequence condition for it, nor for the salary history.
  EXPECT_EQ(sql.find("FHAF.SEQ"), std::string::npos);
  EXPECT_EQ(sql.find("FHFS.SEQ"), std::string::npos);
}

// The debit tables keep only their own kinds; the WHERE starts with " where "
// when nothing filtered before.
TEST(ConsultaPersonalizada, TabelasDeDebitoRestringemOWhere) {
  struct Caso {
    const char* classe;
    const char* where;
  } casos[] = {
      {"TnCtrDMDebitoSindicalFunc", " where D.TIPODEBITO = 2  and D.FORMADEBITO <> 1 "},
      {"TnCtrDMDebitoSindicalTerc", " where D.TIPODEBITO = 3  and D.FORMADEBITO <> 1 "},
      {"TnCtrDMDebitoGPSEmpresa", " where D.TIPOGPS in (1, 2, 3, 4, 9, 10)  and D.FORMADEBITO <> 1 "},
      {"TnMoxDMImpostoCalculo", " where D.COMPROCESSO = '1' "},
      {"TnMoxDMFuncCargo", ""},
  };
  for (const Caso& k : casos) {
    TnConsultaPersonalizada c;
    c.AddDM(k.classe, "D", kTipoDMCadastro, "DEBITO", {"CODIGOEMPRESA", "TIPODEBITO"});
    auto b = Construtor(c, nullptr);
    std::string sql = b->GerarSQL();
    EXPECT_EQ(sql.substr(sql.find(" FROM DEBITO D") + 14), k.where) << k.classe;
  }
  // Two restricted tables: one " where ", conditions joined by " and ".
  TnConsultaPersonalizada c;
  c.AddDM("TnCtrDMDebitoFGTS", "G", kTipoDMCadastro, "DEBITOFGTS", {"CODIGOEMPRESA"});
  c.AddDM("TnCtrDMDebitoSindicalFunc", "S", kTipoDMCadastro, "DEBITOSIND", {"CODIGOEMPRESA"});
  c.AddLigacao("TnCtrDMDebitoFGTS", "TnCtrDMDebitoSindicalFunc", "CODIGOEMPRESA", "CODIGOEMPRESA");
  std::string sql = Construtor(c, nullptr)->GerarSQL();
  EXPECT_EQ(sql.substr(sql.find(" where ")),
            " where G.FORMADEBITO <> 1  and S.TIPODEBITO = 2  and S.FORMADEBITO <> 1 ");
}

// Join links: front 5, 4, then the declared ones, then 1 to 3, then the
// unconnected registration tables to the establishment or the company.
TEST(ConsultaPersonalizada, OrdemDasLigacoes) {
  class Expor : public TnMoxConstrutorConsultaPersonalizada {
   public:
    using TnMoxConstrutorConsultaPersonalizada::TnMoxConstrutorConsultaPersonalizada;
    using TnMoxConstrutorConsultaPersonalizada::OnIncluirJoinLigacao;
  };
  TnConsultaPersonalizada c;
  auto dm = [&](const char* classe, const char* alias, Campos campos) {
    c.AddDM(classe, alias, kTipoDMCadastro, alias, std::move(campos));
  };
  dm("TnMoxDMCfgEmpresaMox", "EMP", {"CODIGOEMPRESA"});
  dm("TnMoxDMCfgEstabMox", "EST", {"CODIGOEMPRESA", "CODIGOESTAB"});
  dm("TnMoxDMFuncContrato", "FC", {"CODIGOEMPRESA", "CODIGOFUNCCONTR"});
  dm("TnMoxDMFuncPerCalculo", "FP", {"CODIGOEMPRESA", "CODIGOFUNCCONTR"});
  dm("TnMoxDMFuncLocal", "FL", {"CODIGOEMPRESA", "CODIGOESTAB"});
  dm("TnKivDCEstab", "KE", {"CODIGOEMPRESA", "CODIGOESTAB"});
  dm("TnCtbDMCentroCusto", "CC", {"CODIGOEMPRESA", "CODIGOCENTROCUSTO"});
  dm("TnMoxDMEventoVariavel", "EV", {"CODIGOEMPRESA", "CODIGOCENTROCUSTO"});
  dm("TnMoxDMSetor", "SE", {"CODIGOEMPRESA", "CODIGOESTAB"});
  dm("TnMoxDMCargo", "CA", {"CODIGOEMPRESA"});
  dm("TnMoxDMTabela", "TB", {"CODIGO"});
  c.AddDM("TnMoxDMOutroTipo", "OT", "Movimento", "OT", {"CODIGOEMPRESA"});
  c.AddLigacao("TnMoxDMFuncContrato", "TnMoxDMTabela", "CODIGOFUNCCONTR", "CODIGO");

  Expor b(c, nullptr);
  b.AfterConstruction();
  TnListaJoin joins;
  b.OnIncluirJoinLigacao(joins, kTipoDMCadastro);
  std::vector<std::string> obtido;
  for (const auto& l : joins.Links()) {
    std::string campos;
    for (const auto& f : l.Campos1) campos += (campos.empty() ? "" : ";") + f;
    obtido.push_back(l.DM1->Alias() + "-" + l.DM2->Alias() + ":" + campos);
  }
  EXPECT_EQ(obtido, (std::vector<std::string>{
                        "CC-EV:CODIGOEMPRESA;CODIGOCENTROCUSTO", "FL-KE:CODIGOEMPRESA;CODIGOESTAB",
                        "FC-TB:CODIGOFUNCCONTR", "EMP-EST:CODIGOEMPRESA", "FP-FC:CODIGOEMPRESA;CODIGOFUNCCONTR",
                        "EMP-FC:CODIGOEMPRESA", "SE-EST:CODIGOEMPRESA;CODIGOESTAB", "CA-EMP:CODIGOEMPRESA"}));
}

// The panel gets the emission date, and the dismissal date only when the
// contracts are consulted; a consultation marked without process parameters
// gets neither.
TEST(ConsultaPersonalizada, ParametrosDoProcesso) {
  TnConsultaPersonalizada c;
  c.AddDM("TnMoxDMFuncSalario", "FS", kTipoDMCadastro, "FUNCSALARIO", kCamposSalario);
  TnpqDovodOroza painel;
  auto b = Construtor(c, &painel);
  ASSERT_EQ(painel.Aliases(), (std::vector<std::string>{"pDataEmissao"}));
  const TnpqParamItem& p = painel.Param("pDataEmissao");
  EXPECT_EQ(p.Caption, "Data de Emissão");
  EXPECT_EQ(p.Dicionario, "DICDATA");
  EXPECT_EQ(p.Hint, "Informe da data de emissão para pesquisa nos históricos");
  b->CriarParametros();  // again: no repeated item
  EXPECT_EQ(painel.GetCount(), 1);

  TnConsultaPersonalizada c2;
  c2.AddDM("TnMoxDMFuncContrato", "FC", kTipoDMCadastro, "FUNCCONTRATO", kCamposContrato);
  TnpqDovodOroza painel2;
  Construtor(c2, &painel2);
  EXPECT_EQ(painel2.Param("pListarDemitidos").Hint,
            "Retorna somente os CODIGOFUNCCONTR quando a FUNCCONTRATO.DATADEM FOR NULA OU >= a data informada no "
            "campo");
  EXPECT_EQ(painel2.Param("pListarDemitidos").Caption, "Listar Demitidos a partir de");

  TnConsultaPersonalizada c3;
  c3.NaoCriarParametrosProcesso = true;
  MontarConsultaHistoricos(c3);
  TnpqDovodOroza painel3;
  auto b3 = Construtor(c3, &painel3);
  EXPECT_EQ(painel3.GetCount(), 0);
  // A panel without the emission date: no history condition at all.
  EXPECT_EQ(b3->GerarSQL().find("Select Max"), std::string::npos);
}

}  // namespace
