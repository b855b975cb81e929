// Conversion of a 2018 full 13th salary calculated outside December (type
// 23) into a 13th-salary advance (type 20): the results of each event move
// to the December event it is related to, the period changes type and
// dates, and, once the conversion is committed, the period registration is
// refreshed and its taxes recalculated.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

class TnMoxDPeSocialRelacEvento13ForaDez : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "04 Cálculo\\150 Décimo Terceiro Integral Mês diferente de 12";
    a.SetCaption("Converter 13o. Integral (mês Diferente de 12)");
    a.MenuIndex = 30;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the run brackets its own transactions
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    // only 2018 full 13th salaries can be chosen
    EdFindFieldControl("pCodigoPerCalculo").OnFiltroLookup = [](pl::TnFraControle&, std::string& filtro) {
      const std::string proprio = " T_T.CODIGOTIPOCALC = 23  and  {extract(year, T_T.Compet)} = 2018 ";
      filtro = pl::Trim(filtro).empty() ? proprio : filtro + " and " + proprio;
    };
  }
  void Executar() override;

 private:
  void IncluirRelacoesFaltantes();
  bool RelacoesCompletas();
  bool Converter();
  void Recalcular();

  int empresa_ = 0, periodo_ = 0;
  pl::TDateTime compet_ = 0, dataPgto_ = 0, inicioFolha_ = 0, fimFolha_ = 0;
  std::unique_ptr<pl::TnAviso> avisos_;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPeSocialRelacEvento13ForaDez::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Código da Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pCodigoPerCalculo", .Dicionario = "CODIGOPERCALCULO", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPeSocialRelacEvento13ForaDez::FormParams() const { return Form; }

void TnMoxDPeSocialRelacEvento13ForaDez::IncluirRelacoesFaltantes() {
  try {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "insert into ESOCIALRELACEVENTO13FORADEZ       (  CODIGOEMPRESA       , CODIGOEVENTO13FORADEZ ) SELECT "
        "CE.CODIGOEMPRESA, CE.CODIGOEVENTO FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = " +
        pl::InteiroParaSQL(empresa_) + " AND CE.CODIGOPERCALCULO = " + pl::InteiroParaSQL(periodo_) +
        " AND CE.CODIGOEVENTO < 5000 AND NOT EXISTS (SELECT 1 FROM ESOCIALRELACEVENTO13FORADEZ R WHERE "
        "R.CODIGOEMPRESA = CE.CODIGOEMPRESA AND R.CODIGOEVENTO13FORADEZ = CE.CODIGOEVENTO) GROUP BY "
        "CE.CODIGOEMPRESA, CE.CODIGOEVENTO");
    t.Commit();
  } catch (const std::exception&) {
    // the test of the relations decides
  }
}

bool TnMoxDPeSocialRelacEvento13ForaDez::RelacoesCompletas() {
  auto ds = pl::ExecutarSQL(
      "Select dez.CodigoEmpresa ,dez.CodigoEvento13ForaDez ,dez.CodigoEvento13Dez ,e.descrevento from "
      "eSocialRelacEvento13ForaDez dez  inner join evento e on e.codigoevento = dez.CodigoEvento13ForaDez where "
      "dez.CodigoEmpresa = :pCodigoEmpresa and dez.CodigoEvento13Dez is null ORDER BY 2",
      pl::VarArrayOf({empresa_}));
  if (ds->Eof()) return true;
  avisos_->AddAviso(
      "Eventos com relacionamento incompleto no menu: \"Cálculo\\Décimo Terceiro Integral Mês diferente de "
      "12\\Relacionamento Eventos\". É necessário que todos os eventos estejam relacionados. Verifique!");
  for (; !ds->Eof(); ds->Next())
    avisos_->AddErro(ds->Fields(1)->AsString() + " - " + ds->Fields(3)->AsString(), empresa_);
  return false;
}

bool TnMoxDPeSocialRelacEvento13ForaDez::Converter() {
  const std::string e = pl::InteiroParaSQL(empresa_), p = pl::InteiroParaSQL(periodo_);
  const std::string rel = " JOIN ESOCIALRELACEVENTO13FORADEZ RE ON RE.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
                          "CE.CODIGOEVENTO = RE.CODIGOEVENTO13FORADEZ WHERE RE.CODIGOEMPRESA = " +
                          e + " AND CE.CODIGOPERCALCULO = " + p;
  auto merge = [&](const char* tabela, const std::string& colunas, const std::string& selecao,
                   const std::string& chave, const std::string& condicao) {
    std::string valores, atualizacao, upsert;
    for (const std::string& c : pl::StrToStrArray(colunas, ",")) {
      const std::string n = pl::Trim(c);
      valores += (valores.empty() ? "O." : ", O.") + n;
      atualizacao += (atualizacao.empty() ? "" : ", ") + std::string("D.") + n + " = O." + n;
      upsert += (upsert.empty() ? "" : ", ") + n + " = EXCLUDED." + n;
    }
    return pl::TMontarSQLsMergeOrUpsert()
        .SetTabela(tabela, "D")
        .SetColunas(colunas)
        .SetSQLOrigem(selecao)
        .SetAliasOrigem("O")
        .SetValores(valores)
        .SetCondicao(condicao)
        .SetAtualizacaoMerge(atualizacao)
        .SetChave(chave)
        .SetAtualizacaoUpsert(upsert)
        .toSQL();
  };
  const std::string chaveEvento =
      "D.CODIGOEMPRESA = O.CODIGOEMPRESA and D.CODIGOPERCALCULO = O.CODIGOPERCALCULO and D.CODIGOFUNCCONTR = "
      "O.CODIGOFUNCCONTR and D.CODIGOEVENTO = O.CODIGOEVENTO";
  const std::string colEvento =
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, "
      "CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO";
  const std::string colRateio =
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, CODIGOCENTROCUSTO, CODIGOOUTEMP, "
      "BASEEVENTO, REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, CODIGOPROFTIPOAULA, ORIGEMDADO";
  const std::string colProf =
      "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, COMPLEMENTAR, "
      "RESILICAOSEQ, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, CODIGOEVENTO, "
      "CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO";
  // the source rows carry the December event in place of their own
  auto selecao = [&](const char* tabela, const std::string& colunas) {
    std::string s;
    for (const std::string& c : pl::StrToStrArray(colunas, ",")) {
      const std::string n = pl::Trim(c);
      s += (s.empty() ? "" : ", ") + (n == "CODIGOEVENTO" ? std::string("RE.CODIGOEVENTO13DEZ AS CODIGOEVENTO")
                                                          : "CE." + n);
    }
    return "SELECT " + s + " FROM " + tabela + " CE" + rel;
  };
  auto apagar = [&](const char* tabela) {
    return std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = " + e + " AND CODIGOPERCALCULO = " + p +
           " AND CODIGOEVENTO IN (SELECT RE.CODIGOEVENTO13FORADEZ FROM ESOCIALRELACEVENTO13FORADEZ RE WHERE "
           "RE.CODIGOEMPRESA = " +
           e + " AND RE.CODIGOEVENTO13DEZ <> RE.CODIGOEVENTO13FORADEZ)";
  };
  try {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(merge("CALCULOEVENTO", colEvento, selecao("CALCULOEVENTO", colEvento),
                                "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO", chaveEvento));
    pl::ExecutarSQLDireto(merge("CALCULORATEIO", colRateio, selecao("CALCULORATEIO", colRateio),
                                "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ",
                                chaveEvento + " and D.SEQ = O.SEQ"));
    // CALCULOPROF's key holds no event: its rows are converted in place
    pl::ExecutarSQLDireto(
        "UPDATE CALCULOPROF SET CODIGOEVENTO = (SELECT RE.CODIGOEVENTO13DEZ FROM ESOCIALRELACEVENTO13FORADEZ RE WHERE "
        "RE.CODIGOEMPRESA = CALCULOPROF.CODIGOEMPRESA AND RE.CODIGOEVENTO13FORADEZ = CALCULOPROF.CODIGOEVENTO) "
        "WHERE CODIGOEMPRESA = " +
        e + " AND CODIGOPERCALCULO = " + p +
        " AND EXISTS (SELECT 1 FROM ESOCIALRELACEVENTO13FORADEZ RE WHERE RE.CODIGOEMPRESA = CALCULOPROF.CODIGOEMPRESA "
        "AND RE.CODIGOEVENTO13FORADEZ = CALCULOPROF.CODIGOEVENTO)");
    pl::ExecutarSQLDireto(apagar("CALCULORATEIO"));
    pl::ExecutarSQLDireto(apagar("CALCULOEVENTO"));
    pl::ExecutarSQLDireto(
        "update periodocalculo set codigotipocalc = 20, compet = :C, datapgto = :P, DATAPGTODIRET = :P where "
        "CodigoEmpresa = :E and codigopercalculo = :PER",
        pl::VarArrayOf({pl::Variant::FromDate(compet_), pl::Variant::FromDate(dataPgto_), empresa_, periodo_}));
    pl::ExecutarSQLDireto(
        "update FuncPerCalculo set DATAPGTOFOLHA = :P where CodigoEmpresa = :E and codigopercalculo = :PER",
        pl::VarArrayOf({pl::Variant::FromDate(dataPgto_), empresa_, periodo_}));
    t.Commit();
    avisos_->AddInformacao("Processo Concluído");
    return true;
  } catch (const std::exception& ex) {
    avisos_->AddErro(std::string("Ocorreu seguinte erro: ") + ex.what());
    return false;
  }
}

void TnMoxDPeSocialRelacEvento13ForaDez::Recalcular() {
  pl::TnComponent* dm = pl::CriarDM("TnmoxDPRecalculoImp", nullptr, "eSocialRelacEvento13ForaDez");
  struct TDestruir {
    ~TDestruir() { pl::DestruirDM("TnmoxDPRecalculoImp", "eSocialRelacEvento13ForaDez"); }
  } destruir;
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  if (tela == nullptr) throw pl::Exception("TnmoxDPRecalculoImp: não disponível ainda");
  tela->CriarForm();
  tela->SetExecucaoHost(false);
  tela->SetMsgTreeExibir(true);
  tela->SetMsgTreeLista(GetMsgTreeLista());
  const std::pair<const char*, std::string> valores[] = {
      {"CodigoEmpresa", std::to_string(empresa_)},
      {"CodigoPerCalculo", std::to_string(periodo_)},
      {"OpcoesFiltro", "4;8;128"},
      {"Empresas", Param("pCodigoEmpresa")},
      {"PeriodoInicial", inicioFolha_ > 0 ? pl::DateToStr(inicioFolha_) : std::string()},
      {"PeriodoFinal", fimFolha_ > 0 ? pl::DateToStr(fimFolha_) : std::string()},
      {"Compete", pl::DateToStr(compet_)},
      {"DataPgto", dataPgto_ > 0 ? pl::DateToStr(dataPgto_) : std::string()},
      {"MultiCalculo", "1"},
      {"CodigoGrupoProc", ""},
      {"Estabs", ""},
      {"Organs", ""},
      {"Funcs", ""},
      {"Sinds", ""},
      {"TiposContrs", ""},
      {"pEventos", ""},
      {"CodigoTipoCalc", "20"},
  };
  for (const auto& [alias, valor] : valores) tela->SetControlValues(alias, valor);
  tela->Executar();
}

void TnMoxDPeSocialRelacEvento13ForaDez::Executar() {
  TnDMDovodOroza::Executar();
  avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  empresa_ = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  periodo_ = pl::StrToIntDef(pl::Trim(Param("pCodigoPerCalculo")), 0);
  auto per = pl::ExecutarSQL(
      "SELECT COMPET, DATAPGTO, DATAINICIALFOLHA, DATAFINALFOLHA FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P",
      pl::VarArrayOf({empresa_, periodo_}));
  if (per->Eof())
    throw pl::Exception("Período de cálculo " + std::to_string(periodo_) + " não encontrado na empresa " +
                        std::to_string(empresa_) + ".");
  auto data = [&](int i) { return per->Fields(i)->IsNull() ? 0.0 : pl::DateOf(per->Fields(i)->AsDateTime()); };
  compet_ = data(0);
  dataPgto_ = data(1);
  inicioFolha_ = data(2);
  fimFolha_ = data(3);
  pl::nMessageDlg("Atenção \r\nA rotina alterará os eventos conforme o relacionamento e o tipo \r\nde cálculo para "
                  "\"13o Salário Adiantamento.\"\r\nApós o processo concluído, não deve mais ser recalculado o "
                  "período\r\n de cálculo. Havendo necessidade, o cálculo precisará ser excluído \r\ne executado "
                  "novamente o processo \"Converter 13o. Integral (mês Diferente de 12)\"",
                  pl::mtWarning, {"ok"});
  IncluirRelacoesFaltantes();
  if (!RelacoesCompletas()) {
    avisos_->Listar();
    return;
  }
  // Only a committed conversion refreshes the registration and has the
  // taxes recalculated as a 13th-salary advance.
  if (pl::nMessageDlg("Atenção!!! \r\nDeseja fazer a atualização no banco de dados?\r\nApós concluído o processo, não "
                      "será possível reverte-lo.",
                      pl::mtConfirmation, {"Sim", "Não"}) == 0 &&
      Converter()) {
    // an open period registration shows the new type and dates
    pl::AtualizarDMRecord("TnMoxDMPeriodoCalculo", "CodigoEmpresa = " + pl::InteiroParaSQL(empresa_) +
                                                       " and CodigoPerCalculo = " + pl::InteiroParaSQL(periodo_));
    avisos_->Listar();
    Recalcular();
    return;
  }
  avisos_->Listar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialRelacEvento13ForaDez);
