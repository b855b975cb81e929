// "Unificar Cadastros Duplicados de Pessoas": persons sharing a CPF, an RG
// or a PIS number are listed; the group of the current person is compared
// column by column (one row per differing column, a selection row with the
// registrations that take part) and merged into its first marked person,
// who keeps the values chosen and receives the others' contracts. Identical
// persons (every column but the code and the photo) can be merged at once.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/nMoxDMFuncPessoa.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "staffdesk/utilities/ReferenciasCadastro.h"

namespace staffdesk {

namespace {

constexpr const char* kPerguntaIguais =
    "Esse processo é irreversível e pode demorar alguns minutos. Continuar assim mesmo?";
constexpr const char* kFoto = "FOTOFUNC";

}  // namespace

class TnMoxDPFuncPessoaUnifica : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOrozaTab::DataModuleCreate();
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
    CDSAjustar.SetName("CDSAjustar");
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOrozaTab::DepoisConfigurar(form);
    form.Caption = "Unificar Cadastros de Pessoas";
    CriarTab("Relacão de Cadastros Duplicados");
    // The choices of the group: Selecao of each column row (the position of
    // the person whose value is kept) and the marks of the selection row.
    // The persons found (or, with "Exibir Selecionados", the current group):
    // the button of a row's name loads that person's group, as the
    // double-click of the desktop grid does.
    FPessoas.SetName("Pessoas");
    pl::TnGradeTela& gp = form.CriarGrade(&FPessoas, "Pessoas");
    gp.ReadOnly = true;
    gp.SetChave("CODIGOFUNCPESSOA");
    gp.OnBotaoEdicao = [this](pl::TField&) { CarregarGrupoDe(FPessoas.FieldByName("CODIGOFUNCPESSOA")->AsInteger()); };
    gp.EstiloLinha = [this](const pl::TnClientDataSet& ds, pl::TnGradeTela::TnEstilo& estilo) {
      const int codigo = ds.FieldByName("CODIGOFUNCPESSOA")->AsInteger();
      const bool noGrupo = std::find(FGrupo.begin(), FGrupo.end(), codigo) != FGrupo.end();
      if (FSelecionados || noGrupo) estilo.Fundo = Encerrado(codigo) ? "clRed" : (FSelecionados ? "" : "clTeal");
    };
    pl::TnGradeTela& g = form.CriarGrade(&CDSAjustar, "CDSAjustar");
    g.Caption = "Cadastros Duplicados/Semelhantes Que Devem Ser Unificados";
    g.SetChave("FieldName");
    g.SetColunasReadOnly("Campo;FieldName");
    form.CriarToolButton("Consulta Contratos", "Consulta Contratos", 201, [this] { ConsultarContratos(); },
                         "Ctrl+Shift+C");
    form.CriarToolButton("Consulta Cadastro", "Consulta Cadastro", 19, [this] { ConsultarCadastro(); },
                         "Ctrl+Shift+A");
    form.CriarToolButton("Unificar", "Unificar", 229, [this] { UnificarManual(); }, "F6");
    form.CriarToolButton("Unificar Cadastros Repetidos", "Unificar Cadastros Repetidos", 120, [this] {
      if (pl::nMessageDlg(kPerguntaIguais, pl::mtConfirmation, {"Sim", "Não"}) == 0) UnificarIguais();
    }, "Ctrl+Shift+U");
    form.CriarToolButton("Exibir Selecionados", "Exibir Selecionados", 267, [this] {
      FSelecionados = !FSelecionados;
      MostrarPessoas();
    },
                         "Ctrl+Shift+S");
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    if (!pl::SameText(item.Alias, "pUnificarIguais") || pl::Trim(item.GetAsString()) != "1") return;
    if (pl::nMessageDlg(kPerguntaIguais, pl::mtConfirmation, {"Sim", "Não"}) != 0) item.SetValue("0");
  }

  void Executar() override {
    FUnificarIguais = pl::Trim(Param("pUnificarIguais")) == "1";
    TnDMDovodOrozaTab::Executar();
    LimparMsgLista();
    FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    if (FUnificarIguais) UnificarIguais();
    FMaxCadastros = 16;
    FCadastrosIguais = false;
    SetTemAlteracao(false);
    FCampoControle.clear();
    FCampoFiltroIgnora.clear();
    const std::string campos = pl::Trim(Param("pCampos"));
    if (campos.empty() || campos.find('1') != std::string::npos) {
      FCampoControle.push_back("CPFFUNC");
      FCampoFiltroIgnora.push_back("CPFFUNC <> '000.000.000-00' ");
    }
    if (campos.empty() || campos.find('2') != std::string::npos) FCampoControle.push_back("NUMERORG");
    if (campos.empty() || campos.find('3') != std::string::npos) {
      FCampoControle.push_back("PISFUNC");
      FCampoFiltroIgnora.push_back("PISFUNC <> '000.00000.00.0' ");
    }
    FIgnorarZerados = pl::Trim(Param("pIgnorarZero")) == "1";
    FDataLimite = pl::Trim(Param("pDataLimite")).empty() ? pl::TDateTime(0) : Item("pDataLimite").GetAsDate();
    FFiltro.clear();
    for (const auto& [alias, coluna] : {std::pair{"pCodigoEmpresa", "CODIGOEMPRESA"},
                                        std::pair{"pCodigoFuncContr", "CODIGOFUNCCONTR"}}) {
      const std::string v = pl::Trim(Param(alias));
      if (v.empty()) continue;
      FFiltro += " and (" + pl::FilterInterval(std::string("FC.") + coluna, v, pl::tiNumeric, 0, false) + " or " +
                 pl::FilterInterval(std::string("FFC.") + coluna, v, pl::tiNumeric, 0, false) + ")";
    }
    Item("pUnificarIguais").SetValue("0");
    CarregarLista();
  }

 private:
  // The candidate query: every person linked to another through one of the
  // control columns (restricted to the group of `atual` when given).
  std::string Candidatos(const pl::TnClientDataSet* atual, bool ordenar) const {
    std::string colunas;
    for (const std::string& c : pl::ColunasDoSchema("FUNCPESSOA"))
      if (c != kFoto) colunas += (colunas.empty() ? "F." : ", F.") + c;
    std::string grupo;
    if (atual) {
      for (const std::string& k : FCampoControle) {
        const std::string cond = pl::ValorParaSQL(*atual->FieldByName(k), "=", true);
        grupo += (grupo.empty() ? "" : " or ") + pl::Format(" (FF.%0:s or F.%0:s )", {cond});
      }
      grupo = " and (" + grupo + ")";
    }
    std::string zero;
    if (FIgnorarZerados && !FCampoFiltroIgnora.empty()) {
      for (const std::string& z : FCampoFiltroIgnora)
        zero += (zero.empty() ? "" : " and ") + pl::Format(" (FF.%0:s and F.%0:s )", {z});
      zero = " and (" + zero + ")";
    }
    // The branches give only the codes (the wide rows are read once, by the
    // outer join); the contracts are joined only for the company and
    // contract filter, the one condition that reads them.
    const std::string fc = FFiltro.empty() ? "" : " left join FuncContrato FC on FC.CodigoFuncPessoa = F.CodigoFuncPessoa";
    const std::string ffc =
        FFiltro.empty() ? "" : " left join FuncContrato FFC on FFC.CodigoFuncPessoa = FF.CodigoFuncPessoa";
    std::string ramos;
    for (const std::string& c : FCampoControle)
      ramos += (ramos.empty() ? "" : " UNION ") + ("select distinct F.CODIGOFUNCPESSOA from FUNCPESSOA F" + fc +
                                                   " join FuncPessoa ff on ff." + c + " = f." + c + ffc +
                                                   " where ff.CODIGOFUNCPESSOA <> F.CODIGOFUNCPESSOA " + FFiltro +
                                                   grupo + zero);
    return "select " + colunas + ", COALESCE(OCTET_LENGTH(F.FOTOFUNC), 0) AS TAMANHOFOTO from ( " + ramos +
           ") C join FuncPessoa F on F.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA" + (ordenar ? " order by 1" : "");
  }

  void CarregarLista() {
    if (FCampoControle.empty()) return;
   curDataDem = pl::ExecutarSQL(
        "select A.CodigoFuncPessoa, cast(max(Coalesce(FC.DataDem, Cast(" +
        pl::ValorParaSQL(pl::Variant::FromDate(pl::Now()), pl::kTipoCampoTimeStamp) +
        " as Date))) as date) as DataDem from ( " + Candidatos(nullptr, false) +
        ") A  join FuncContrato FC on FC.CodigoFuncPessoa = A.CodigoFuncPessoa group by A.CodigoFuncPessoa Order by 1 ");
  curPessoa = pl::ExecutarSQL(Candidatos(nullptr, true));
    curPessoa->SetName("curPessoa");
    npqDovodOroza->AddDataSet("curPessoa", curPessoa.get());
    curPessoa->First();
    CarregarGrupo();
  }

  // The persons' latest contract end before the limit date (none without
  // a limit date).
  bool Encerrado(int codigo) const {
    if (FDataLimite == 0 || !curDataDem) return false;
    for (curDataDem->First(); !curDataDem->Eof(); curDataDem->Next())
      if (curDataDem->Fields(0)->AsInteger() == codigo)
        return !curDataDem->Fields(1)->IsNull() && curDataDem->Fields(1)->AsDateTime() < FDataLimite;
    return false;
  }
  // The grid's rows: the person list, or the current group.
  void MostrarPessoas() {
    pl::TnClientDataSet* origem = FSelecionados ? curAjustar.get() : curPessoa.get();
    FPessoas.Close();
    FPessoas.FieldDefs().Clear();
    if (!origem) return;
    for (int i = 0; i < origem->FieldCount(); ++i)
      FPessoas.AddField(origem->Fields(i)->FieldName(), origem->Fields(i)->DataType(), origem->Fields(i)->Size());
    FPessoas.CreateDataSet();
    for (origem->First(); !origem->Eof(); origem->Next()) {
      FPessoas.Append();
      for (int i = 0; i < origem->FieldCount(); ++i) FPessoas.Fields(i)->SetValue(origem->Fields(i)->AsVariant());
      FPessoas.Post();
    }
    FPessoas.SetIndexFieldNames("CODIGOFUNCPESSOA");
    FPessoas.First();
  }
  void CarregarGrupoDe(int codigo) {
    if (!curPessoa) return;
    for (curPessoa->First(); !curPessoa->Eof(); curPessoa->Next())
      if (curPessoa->FieldByName("CODIGOFUNCPESSOA")->AsInteger() == codigo) break;
    if (curPessoa->Eof()) return;
    CarregarGrupo();
  }

  // The group of the current person and its comparison table.
  void CarregarGrupo() {
    curAjustar.reset();
    CDSAjustar.Close();
    CDSAjustar.FieldDefs().Clear();
    FCadastrosRepetidos = 0;
    if (!curPessoa || curPessoa->IsEmpty()) {
      FGrupo.clear();
      MostrarPessoas();
      return;
    }
    curAjustar = pl::ExecutarSQL(Candidatos(curPessoa.get(), true));
    FCadastrosRepetidos = std::min(curAjustar->RecordCount(), FMaxCadastros);
    FSelecionados = false;
    FGrupo.clear();
    for (curAjustar->First(); !curAjustar->Eof(); curAjustar->Next())
      FGrupo.push_back(curAjustar->FieldByName("CODIGOFUNCPESSOA")->AsInteger());
    MostrarPessoas();
    const int n = FCadastrosRepetidos;
    CDSAjustar.AddField("Campo", pl::ftString, 100);
    for (int i = 1; i <= n; ++i) CDSAjustar.AddField("Fld" + std::to_string(i), pl::ftString, 255);
    CDSAjustar.AddField("Selecao", pl::ftInteger);
    CDSAjustar.AddField("FieldName", pl::ftString, 30);
    CDSAjustar.CreateDataSet();

    std::vector<std::string> ordem = FCampoControle;
    for (const std::string& c : pl::ColunasDoSchema("FUNCPESSOA"))
      if (c != "CODIGOFUNCPESSOA" && std::find(ordem.begin(), ordem.end(), c) == ordem.end()) ordem.push_back(c);
    bool algumaLinha = false;
    for (const std::string& coluna : ordem) {
      std::vector<std::string> valores;
      bool difere = false;
      std::string anterior;
      long long tamAnterior = 0;
      int i = 0;
      for (curAjustar->First(); !curAjustar->Eof() && i < n; curAjustar->Next(), ++i) {
        if (coluna == kFoto) {
          const long long tam = curAjustar->FieldByName("TAMANHOFOTO")->AsLargeInt();
          valores.push_back("-1");
          if (i > 0 && tam != tamAnterior) difere = true;
          tamAnterior = tam;
          continue;
        }
        const pl::TField* f = curAjustar->FieldByName(coluna);
        const std::string v = f->IsNull() ? "NULO" : ValorExibido(coluna, *f);
        if (i > 0 && v != anterior) difere = true;
        anterior = v;
        valores.push_back(v);
      }
      if (!difere) continue;
      CDSAjustar.Append();
      CDSAjustar.FieldByName("Campo")->SetAsString(coluna == kFoto ? "Foto" : coluna);
      CDSAjustar.FieldByName("FieldName")->SetAsString(coluna);
      for (int k = 0; k < static_cast<int>(valores.size()); ++k)
        CDSAjustar.FieldByName("Fld" + std::to_string(k + 1))->SetAsString(valores[static_cast<size_t>(k)]);
      CDSAjustar.FieldByName("Selecao")->SetAsInteger(0);
      CDSAjustar.Post();
      algumaLinha = true;
    }
    FCadastrosIguais = !algumaLinha;
    CDSAjustar.Append();
    CDSAjustar.FieldByName("Campo")->SetAsString("Unificar");
    CDSAjustar.FieldByName("FieldName")->SetAsString("Unificar");
    // A group of exactly two starts with both ticked.
    const char* marca = (FCadastrosIguais || n == 2) ? "S" : "N";
    for (int k = 1; k <= n; ++k) CDSAjustar.FieldByName("Fld" + std::to_string(k))->SetAsString(marca);
    CDSAjustar.FieldByName("Selecao")->SetAsInteger(0);
    CDSAjustar.Post();
    // The host finds a row of the choices by its column name.
    CDSAjustar.SetIndexFieldNames("FieldName");
    CDSAjustar.First();
    if (FCadastrosIguais)
      GetForm().CriarLabel("lblIguais", "Cadastros não possuem diferenças, podem ser unificados.", "clGreen").Caption =
          "Cadastros não possuem diferenças, podem ser unificados.";
    else if (auto* l = GetForm().Label("lblIguais"))
      l->Caption.clear();
  }

  // A column with a look-up shows its value, " - " and the description
  // the person module gives.
  static std::string ValorExibido(const std::string& coluna, const pl::TField& f) {
    return TnMoxDMFuncPessoa::ValorComDescricao(coluna, f);
  }

  // The person's full registration in the person module, shown and freed.
  void ConsultarCadastro() {
    if (!curPessoa || curPessoa->IsEmpty()) return;
    // The active company enters the text as an integer, never as typed.
    const std::string empresa =
        pl::IntToStr(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0));
    struct TLiberar {
      ~TLiberar() { pl::DestruirDM("TnMoxDMFuncPessoa", "Pessoa"); }
    } liberar;
    auto* dm = dynamic_cast<TnMoxDMFuncPessoa*>(pl::CriarDM("TnMoxDMFuncPessoa", nullptr, "Pessoa"));
    if (!dm) throw pl::Exception("TnMoxDMFuncPessoa não registrado");
    if (dm->Active()) dm->Close();
    dm->SQL = "select " + empresa +
              " as codigoempresa , funcpessoa.*  from funcpessoa, empresa where funcpessoa.codigofuncpessoa = " +
              pl::ValorParaSQL(pl::Variant(curPessoa->FieldByName("CODIGOFUNCPESSOA")->AsInteger())) +
              " and codigoempresa = " + empresa + "  order by codigofuncpessoa ";
    dm->Open();
    dm->Show();
  }

  void ConsultarContratos() {
    if (!curPessoa || curPessoa->IsEmpty()) return;
    auto ds = pl::ExecutarSQL(
        "select F.CodigoEmpresa , F.CodigoFuncContr , F.DataAdm , F.DataDem , E.NomeEmpresa , F.CodigoTipoContr , "
        "TC.DESCRTIPOCONTR from FuncContrato F join Empresa e on E.CodigoEmpresa = F.CodigoEmpresa join TipoContrato "
        "tc  on tc.CodigoTipoContr = F.CodigoTipoContr where F.CodigoFuncpessoa = :CodigoFuncPessoa ",
        pl::Variant(curPessoa->FieldByName("CODIGOFUNCPESSOA")->AsInteger()));
    std::string texto = "Contratos que utilizam este cadastro: \r\n";
    for (ds->First(); !ds->Eof(); ds->Next()) {
      texto += "\r\nEmpresa : " + pl::FormatFloat("0000", ds->Fields(0)->AsInteger()) + "-" +
               ds->Fields(4)->AsString() + "\r\nContrato : " + pl::FormatFloat("0000", ds->Fields(1)->AsInteger()) +
               "\r\nTipo Contrato : " + ds->Fields(5)->AsString() + "-" + ds->Fields(6)->AsString() +
               "\r\nData Admissão. : " + ds->Fields(2)->AsString();
      if (!ds->Fields(3)->IsNull()) texto += "\r\nData Demissão : " + ds->Fields(3)->AsString();
    }
    pl::nMessageDlg(texto, pl::mtInformation, {"OK"});
  }

  // ---- merges ------------------------------------------------------------------------
  static void MoverContratos(int novo, int antigo) {
    pl::ExecutarSQLDireto(
        "update FUNCCONTRATO set CODIGOFUNCPESSOA = :pCODIGOFUNCPESSOANew where CODIGOFUNCPESSOA = "
        ":pCODIGOFUNCPESSOAOld",
        pl::VarArrayOf({novo, antigo}));
  }
  static void ExcluirPessoas(const std::vector<int>& codigos) {
    std::string lista;
    for (int c : codigos) lista += (lista.empty() ? "" : ";") + std::to_string(c);
    const std::string cond = pl::FilterInterval("CODIGOFUNCPESSOA", lista, pl::tiNumeric, 0, false);
    // Rows of other tables still pointing at a person refuse its deletion.
    const std::string tabela = TabelaQueReferencia("CODIGOFUNCPESSOA", cond, {"FUNCPESSOA", "FUNCCONTRATO"});
    if (!tabela.empty())
      throw pl::Exception("O cadastro de pessoa ainda é utilizado na tabela " + tabela + ".");
    pl::ExecutarSQLDireto("DELETE FROM FUNCPESSOA WHERE " + cond);
  }

  void UnificarManual() {
    LimparMsgLista();
    FAvisos->LimparTodosOsAvisos();
    if (!curAjustar || FCadastrosRepetidos == 0) return;
    const std::string nomeAtual = curPessoa->FieldByName("NOMEFUNC")->AsString();
    const int n = FCadastrosRepetidos;
    // The marks of the selection row.
    std::vector<bool> marcado(static_cast<size_t>(n), FCadastrosIguais);
    if (!FCadastrosIguais && CDSAjustar.FindKey({pl::Variant(std::string("Unificar"))}))
      for (int i = 0; i < n; ++i)
        marcado[static_cast<size_t>(i)] =
            pl::Trim(CDSAjustar.FieldByName("Fld" + std::to_string(i + 1))->AsString()) == "S";
    std::vector<int> codigos;
    std::vector<std::string> nomes;
    int i = 0;
    for (curAjustar->First(); !curAjustar->Eof() && i < n; curAjustar->Next(), ++i) {
      codigos.push_back(curAjustar->FieldByName("CODIGOFUNCPESSOA")->AsInteger());
      nomes.push_back(curAjustar->FieldByName("NOMEFUNC")->AsString());
    }
    int sobrevivente = -1;
    for (int k = 0; k < n; ++k)
      if (marcado[static_cast<size_t>(k)]) {
        sobrevivente = k;
        break;
      }
    FCodigoFuncPessoaNew = sobrevivente < 0 ? -1 : codigos[static_cast<size_t>(sobrevivente)];
    FNomePessoa = sobrevivente < 0 ? "" : nomes[static_cast<size_t>(sobrevivente)];
    FAvisos->AddTituloMensagem("Pessoa: " + std::to_string(FCodigoFuncPessoaNew) + " - " + FNomePessoa,
                               pl::ntMsgConfirmacao);
    // Every differing column needs a chosen value.
    struct TEscolha {
      std::string Coluna;
      int Selecao;
    };
    std::vector<TEscolha> escolhas;
    bool faltou = false;
    for (CDSAjustar.First(); !CDSAjustar.Eof(); CDSAjustar.Next()) {
      const std::string coluna = CDSAjustar.FieldByName("FieldName")->AsString();
      if (coluna == "Unificar") continue;
      const int sel = CDSAjustar.FieldByName("Selecao")->AsInteger();
      if (sel < 1 || sel > n) {
        FAvisos->AddErro(CDSAjustar.FieldByName("Campo")->AsString() + ": Não selecionado.");
        faltou = true;
      }
      escolhas.push_back({coluna, sel});
    }
    if (faltou) {
      FAvisos->Listar();
      return;
    }
    pl::TnDMConexao& con = *pl::nDMConexao();
    bool confirmado = false;
    try {
      con.StartTransaction(1, true, false);
      for (int k = 0; k < n; ++k)
        if (marcado[static_cast<size_t>(k)]) MoverContratos(FCodigoFuncPessoaNew, codigos[static_cast<size_t>(k)]);
      if (!FCadastrosIguais && !escolhas.empty()) {
        std::string sets;
        for (const TEscolha& e : escolhas) {
          curAjustar->SetRecNo(e.Selecao);
          std::string s;
          if (e.Coluna == kFoto)
            s = "FOTOFUNC = (select FOTOFUNC from FUNCPESSOA WHERE " +
                pl::ValorParaSQL(*curAjustar->FieldByName("CODIGOFUNCPESSOA"), "=", true) + ") ";
          else
            s = pl::StringReplace(pl::ValorParaSQL(*curAjustar->FieldByName(e.Coluna), "=", true), " IS NULL",
                                  " = null", pl::rfReplaceAll | pl::rfIgnoreCase);
          sets += (sets.empty() ? "" : ", ") + s;
        }
        pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET " + sets +
                              " where CodigoFuncPessoa = " + pl::InteiroParaSQL(FCodigoFuncPessoaNew));
      }
      std::vector<int> excluir;
      for (int k = 0; k < n; ++k)
        if (marcado[static_cast<size_t>(k)] && codigos[static_cast<size_t>(k)] != FCodigoFuncPessoaNew)
          excluir.push_back(codigos[static_cast<size_t>(k)]);
      if (excluir.empty()) throw pl::Exception("Nenhum dos cadastros foi selecionado para unificação.");
      ExcluirPessoas(excluir);
      con.Commit(1);
      confirmado = true;
      FAvisos->AddConfirmacao("Unificado com sucesso!");
      CarregarLista();
      if (curPessoa && !curPessoa->IsEmpty()) {
        curPessoa->SetIndexFieldNames("NOMEFUNC");
        curPessoa->SetKey();
        curPessoa->FieldByName("NOMEFUNC")->SetAsString(nomeAtual);
        curPessoa->GotoKeyAproximado(pl::gkaIG);
        CarregarGrupo();
      }
      FAvisos->Listar();
    } catch (...) {
      if (!confirmado) con.RollBack(1);
      FAvisos->AddErro("Unificação abortada");
      FAvisos->Listar();
      throw;
    }
  }

  // A set of identical persons: the lowest code and the others, ascending.
  struct TGrupoIguais {
    int Sobrevivente = 0;
    std::vector<int> Repetidos;
  };

  // Column types the database can partition by (no blobs).
  static bool Agrupavel(pl::TFieldType t) {
    switch (t) {
      case pl::ftString: case pl::ftFixedChar: case pl::ftWideString: case pl::ftFixedWideChar:
      case pl::ftSmallint: case pl::ftInteger: case pl::ftWord: case pl::ftBoolean: case pl::ftAutoInc:
      case pl::ftLargeint: case pl::ftShortint: case pl::ftByte: case pl::ftLongWord:
      case pl::ftFloat: case pl::ftCurrency: case pl::ftBCD: case pl::ftFMTBcd: case pl::ftExtended:
      case pl::ftSingle: case pl::ftDate: case pl::ftTime: case pl::ftDateTime: case pl::ftTimeStamp:
        return true;
      default:
        return false;
    }
  }

  // Every person in code order, and the sets of persons equal in every
  // column but the code and the photo (a null equal only to a null).
  // One windowed query groups them; a column the database cannot sort by
  // falls back to one query per person.
  static void LerIguais(std::vector<int>& pessoas, std::vector<TGrupoIguais>& grupos) {
    auto vazio = pl::ExecutarSQL("select * from FuncPessoa where 1 = 0");
    std::vector<const pl::TField*> campos;
    bool agrupavel = true;
    for (int i = 0; i < vazio->FieldCount(); ++i) {
      const pl::TField* f = vazio->Fields(i);
      const std::string nome = pl::UpperCase(f->FieldName());
      if (nome == "CODIGOFUNCPESSOA" || nome == kFoto) continue;
      campos.push_back(f);
      if (!Agrupavel(f->DataType())) agrupavel = false;
    }
    std::vector<std::pair<int, int>> linhas;  // (code, lowest identical code)
    if (agrupavel && !campos.empty()) {
      // Identical persons share the name, CPF and birth date: a narrow sort
      // over those picks the candidates, and only they are sorted by every
      // column (the wide sort is what costs).
      std::string particao, previa;
      for (const pl::TField* f : campos) {
        const std::string nome = pl::UpperCase(f->FieldName());
        particao += (particao.empty() ? "P." : ", P.") + nome;
        if (nome == "NOMEFUNC" || nome == "CPFFUNC" || nome == "DATANASC")
          previa += (previa.empty() ? "" : ", ") + nome;
      }
      const std::string origem =
          previa.empty() ? std::string("FuncPessoa P")
                         : "FuncPessoa P join (select CODIGOFUNCPESSOA from (select CODIGOFUNCPESSOA, COUNT(*) OVER "
                           "(PARTITION BY " + previa + ") AS N from FuncPessoa) X where N > 1) C on "
                           "C.CODIGOFUNCPESSOA = P.CODIGOFUNCPESSOA";
      std::unordered_map<int, int> de;
      auto ds = pl::ExecutarSQL("select P.CODIGOFUNCPESSOA, MIN(P.CODIGOFUNCPESSOA) OVER (PARTITION BY " + particao +
                                ") AS SOBREVIVENTE from " + origem);
      for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->Fields(0)->AsInteger() != ds->Fields(1)->AsInteger())
          de.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
      auto todas = pl::ExecutarSQL("select CODIGOFUNCPESSOA from FuncPessoa order by CODIGOFUNCPESSOA");
      for (todas->First(); !todas->Eof(); todas->Next()) {
        const int p = todas->Fields(0)->AsInteger();
        auto it = de.find(p);
        linhas.emplace_back(p, it == de.end() ? p : it->second);
      }
    } else {
      std::unique_ptr<pl::TnClientDataSet> lista =
          pl::ExecutarSQL("select * from FuncPessoa order by codigofuncpessoa ");
      std::unordered_map<int, int> de;
      for (lista->First(); !lista->Eof(); lista->Next()) {
        const int p = lista->FieldByName("CODIGOFUNCPESSOA")->AsInteger();
        if (de.count(p)) {
          linhas.emplace_back(p, de[p]);
          continue;
        }
        linhas.emplace_back(p, p);
        // The values go as parameters, so the few texts (one per pattern
        // of nulls) are prepared once.
        std::string sql = "select CodigoFuncPessoa from FuncPessoa where CodigoFuncPessoa <> :CODIGOFUNCPESSOA";
        std::vector<pl::Variant> valores{pl::Variant(p)};
        for (int i = 0; i < lista->FieldCount(); ++i) {
          const pl::TField* f = lista->Fields(i);
          const std::string nome = pl::UpperCase(f->FieldName());
          if (nome == "CODIGOFUNCPESSOA" || nome == kFoto) continue;
          if (f->IsNull()) {
            sql += " and " + nome + " is null";
          } else {
            sql += " and " + nome + " = :" + nome;
            valores.push_back(f->AsVariant());
          }
        }
        auto iguais = pl::ExecutarSQL(sql, pl::Variant(valores));
        for (iguais->First(); !iguais->Eof(); iguais->Next()) de.emplace(iguais->Fields(0)->AsInteger(), p);
      }
    }
    std::unordered_map<int, size_t> grupoDe;
    for (const auto& [p, s] : linhas) {
      pessoas.push_back(p);
      if (p == s) continue;
      auto [it, novo] = grupoDe.emplace(s, grupos.size());
      if (novo) grupos.push_back({s, {}});
      grupos[it->second].Repetidos.push_back(p);
    }
    std::sort(grupos.begin(), grupos.end(),
              [](const TGrupoIguais& a, const TGrupoIguais& b) { return a.Sobrevivente < b.Sobrevivente; });
  }

  // The rows of other tables still pointing at any of the codes; raises as
  // the deletion does.
  static void ConferirReferencias(const std::vector<int>& codigos) {
    constexpr size_t kBloco = 500;
    for (size_t i = 0; i < codigos.size(); i += kBloco) {
      std::vector<std::int64_t> bloco(codigos.begin() + static_cast<std::ptrdiff_t>(i),
                                      codigos.begin() + static_cast<std::ptrdiff_t>(std::min(codigos.size(), i + kBloco)));
      const std::string cond =
          pl::FilterInterval("CODIGOFUNCPESSOA", pl::MontarInclusao(bloco), pl::tiNumeric, 0, false);
      const std::string tabela = TabelaQueReferencia("CODIGOFUNCPESSOA", cond, {"FUNCPESSOA", "FUNCCONTRATO"});
      if (!tabela.empty())
        throw pl::Exception("O cadastro de pessoa ainda é utilizado na tabela " + tabela + ".");
    }
  }

  // The groups merged, each in its own transaction: a failure leaves the
  // groups before it merged.
  static void MesclarPorGrupo(const std::vector<TGrupoIguais>& grupos, size_t quantos) {
    pl::TnDMConexao& con = *pl::nDMConexao();
    for (size_t g = 0; g < quantos; ++g) {
      con.StartTransaction(1, true, false);
      try {
        for (int d : grupos[g].Repetidos) MoverContratos(grupos[g].Sobrevivente, d);
        ExcluirPessoas(grupos[g].Repetidos);
        con.Commit(1);
      } catch (...) {
        con.RollBack(1);
        throw;
      }
    }
  }

  // The groups merged in one transaction with statements prepared once. On
  // a failure it is undone and the groups are merged one by one, so the
  // groups before the failing one stay merged and its error propagates.
  static void Mesclar(const std::vector<TGrupoIguais>& grupos, size_t quantos) {
    if (quantos == 0) return;
    pl::TnDMConexao& con = *pl::nDMConexao();
    const bool aninhada = con.EmTransacao();
    std::vector<std::vector<pl::Variant>> mover, excluir;
    std::vector<int> codigos;
    for (size_t g = 0; g < quantos; ++g)
      for (int d : grupos[g].Repetidos) {
        mover.push_back({pl::Variant(grupos[g].Sobrevivente), pl::Variant(d)});
        excluir.push_back({pl::Variant(d)});
        codigos.push_back(d);
      }
    con.StartTransaction(1, true, false);
    try {
      pl::ExecutarSQLLote("update FUNCCONTRATO set CODIGOFUNCPESSOA = :pCODIGOFUNCPESSOANew where CODIGOFUNCPESSOA = "
                          ":pCODIGOFUNCPESSOAOld",
                          mover, &con);
      ConferirReferencias(codigos);
      pl::ExecutarSQLLote("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = :P", excluir, &con);
      con.Commit(1);
      return;
    } catch (...) {
      con.RollBack(1);
      // Inside a caller's transaction the groups would not have been kept
      // either.
      if (aninhada) throw;
    }
    MesclarPorGrupo(grupos, quantos);
  }

  void UnificarIguais() {
    auto progresso = pl::CriarProgresso();
    progresso->MostrarMultiplo();
    progresso->ConfigurarProgressoTotal(1, "Peparando lista de cadastros repetidos");
    std::vector<int> pessoas;
    std::vector<TGrupoIguais> grupos;
   LerIguais(pessoas, grupos);
    progresso->ConfigurarProgressoTotal(static_cast<long long>(pessoas.size()), "Unificação de Cadastros Repetidos");
    std::unordered_map<int, size_t> grupoDe;
    std::unordered_set<int> repetidos;
    for (size_t g = 0; g < grupos.size(); ++g) {
      grupoDe.emplace(grupos[g].Sobrevivente, g);
      repetidos.insert(grupos[g].Repetidos.begin(), grupos[g].Repetidos.end());
    }
    // The bars advance as each group would be merged; a cancellation keeps
    // the groups whose step came before it.
    size_t prontos = 0;
    int total = 0;
    try {
      for (int p : pessoas) {
        if (repetidos.count(p)) continue;
        auto it = grupoDe.find(p);
        const size_t n = it == grupoDe.end() ? 0 : grupos[it->second].Repetidos.size();
        progresso->ConfigurarProgressoParcial(static_cast<long long>(n), "Cadastros Repetidos...");
        if (n == 0) {
          progresso->IncProgressoTotal();
          continue;
        }
        for (size_t k = 0; k < n; ++k) progresso->IncProgressoParcial();
        ++prontos;
        total += static_cast<int>(n);
        progresso->IncProgressoTotal(static_cast<long long>(n) + 1);
      }
    } catch (...) {
      Mesclar(grupos, prontos);
      throw;
    }
   Mesclar(grupos, prontos);
    FAvisos->AddConfirmacao(std::to_string(total) + " registros unificados com sucesso!");
    FAvisos->Listar();
  }

  std::unique_ptr<pl::TnClientDataSet> curPessoa, curAjustar, curDataDem;
  pl::TnClientDataSet CDSAjustar, FPessoas;
  std::vector<int> FGrupo;
  pl::TDateTime FDataLimite = 0;
  std::vector<std::string> FCampoControle, FCampoFiltroIgnora;
  std::string FFiltro, FNomePessoa;
  bool FIgnorarZerados = false, FUnificarIguais = false, FCadastrosIguais = false, FSelecionados = false;
  int FCadastrosRepetidos = 0, FMaxCadastros = 16, FCodigoFuncPessoaNew = -1;
  std::unique_ptr<pl::TnAviso> FAvisos = std::make_unique<pl::TnAviso>();

  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPFuncPessoaUnifica::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCampos", .Caption = "Campos para relacionar", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "CPF=1;RG=2;PIS=3;", .Value = "1;2;3"},
    {.Alias = "pDataLimite", .Caption = "Data Limite Inicial Para Contratos Ativos", .Dicionario = "DicData",
     .Hint = "Especifique uma data, onde onde somente os contratos ativos apartir desta data serão listados",
     .Requerid = true},
    {.Alias = "pUnificarIguais", .Caption = "Unificar Automaticamente os Cadastros Iguais", .Dicionario = "DicSimNao",
     .Hint = "Unifica os cadastros que forem exatamente iguais", .Requerid = true},
    {.Alias = "pIgnorarZero", .Caption = "Ignorar campos zerados", .Dicionario = "DicSimNao",
     .Hint = "Não traz para analise os campos com valor zerado", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPFuncPessoaUnifica::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPFuncPessoaUnifica);
