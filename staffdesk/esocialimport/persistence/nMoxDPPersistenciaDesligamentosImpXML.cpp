#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaDesligamentosImpXML.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/persistence/nMoxDMRegistrosRescisao.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasRemuneracaoImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"
#include "wagebase/shared-rules/RegrasRescisao.h"
#include "wagecore/procedures/base/TotaisDinheiro.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/termination/DadosRescisao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

constexpr const char* kColunasLista =
    "SELECT DL.CODIGOEMPRESA , DL.IDEVENTO , DL.CPFTRAB , E.NOMEESTAB , FC.CODIGOFUNCCONTR , FP.NOMEFUNC , FP.CPFFUNC "
    ", DL.INDRETIF , DL.RECIBO , DL.MATRICULA , DL.MTVDESLIG , ES.DESCRICAOMOTIVODESLIG , DL.DTDESLIG , DL.DTAVPRV , "
    "DL.INDPAGTOAPI , DL.DTPROJFIMAPI , DL.PENSALIM , DL.NRPROCTRAB , DL.OBSERVACAO , DL.DTFIMQUAR , DL.INDREMUN , "
    "DL.DTFIMREMUN , DL.DTTERM , DL.STATUSDESLIG , DL.CODIGOMOTDEM , DL.DATAPGTORESC , DLR.CODIGOCAUSA , "
    "DL.CODIGOCAUSAAUX , CD.CODIGOSAQUE , CD.TIPOAFASTSEFIP , CD.TIPOAFASTCAGED , CD.TIPOAFASTRAIS , DL.NRRECIBO , "
    "DL.ESOCIALVERSAO";

// The columns the amounts' read takes.
constexpr const char* kColunasRubricaLidas =
    "SELECT DL.CODIGOEMPRESA , DL.IDEVENTO , DL.CPFTRAB , FC.CODIGOFUNCCONTR , DLT.CODRUBR , DLT.QTDRUBR , "
    "DLT.FATORRUBR , DLT.VRRUBR , CAST(CASE WHEN (RR.CODIGOEVENTO IS NULL AND DLT.CODRUBR IS NOT NULL) THEN 1 ELSE 0 "
    "END AS VARCHAR(10)) EVENTONAORELACIONADO";

// Staged rows without eSocial registration reach the person by the first
// nine digits of the CPF, the others the contract of that registration.
constexpr const char* kJuncaoPorCpf =
    " FROM IMPXMLDESLIG DL JOIN ESTAB E ON E.CODIGOEMPRESA = DL.CODIGOEMPRESA AND E.CODIGOESTAB = 1 JOIN FUNCPESSOA FP "
    "ON {LEFT({REPLACE(FP.CPFFUNC,'.', '')} , 9)} = {LEFT({REPLACE(DL.CPFTRAB,'.', '')} , 9)} JOIN FUNCCONTRATO FC ON "
    "FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = DL.CODIGOEMPRESA";
constexpr const char* kJuncaoPorMatricula =
    " FROM IMPXMLDESLIG DL JOIN ESTAB E ON E.CODIGOEMPRESA = DL.CODIGOEMPRESA AND E.CODIGOESTAB = 1 JOIN FUNCCONTRATO "
    "FC ON DL.MATRICULA = FC.MATRICULAESOCIAL AND DL.CODIGOEMPRESA = FC.CODIGOEMPRESA JOIN FUNCPESSOA FP ON "
    "FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA";
// The motive is compared as a number on both sides (the motive table keeps
// it as text); an empty motive relates to nothing.
constexpr const char* kJuncoesCausa =
    " LEFT JOIN IMPXMLCAUSADEMISSAORELAC DLR ON DLR.CODIGOEMPRESA = DL.CODIGOEMPRESA AND DLR.MTVDESLIG = DL.MTVDESLIG "
    "LEFT JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = DLR.CODIGOCAUSA";
constexpr const char* kJuncaoMotivo =
    " LEFT JOIN ESOCIALMOTIVODESLIG ES ON CAST(NULLIF(TRIM(DL.MTVDESLIG), '') AS INTEGER) = "
    "CAST(NULLIF(TRIM(ES.CODIGOMOTIVODESLIG), '') AS INTEGER)";
constexpr const char* kJuncoesRubrica =
    " LEFT JOIN IMPXMLDESLIGDETVERB DLT ON DLT.CODIGOEMPRESA = DL.CODIGOEMPRESA AND DLT.IDEVENTO = DL.IDEVENTO AND "
    "DLT.CPFTRAB = DL.CPFTRAB LEFT JOIN IMPXMLRUBRICARELAC RR ON DLT.CODIGOEMPRESA = RR.CODIGOEMPRESA AND DLT.CODRUBR = "
    "RR.CODRUBR";
// The staging keeps "no registration" as an empty text.
constexpr const char* kSemMatricula = "COALESCE(DL.MATRICULA, '') = ''";
constexpr const char* kComMatricula = "COALESCE(DL.MATRICULA, '') <> ''";

std::string ConsultaLista() {
  const std::string c = kColunasLista;
  return "SELECT * FROM (" + c + kJuncaoPorCpf + kJuncoesCausa + kJuncaoMotivo +
         " WHERE DL.CODIGOEMPRESA = :PCODIGOEMPRESA AND " + kSemMatricula + " UNION " + c + kJuncaoPorMatricula +
         kJuncoesCausa + kJuncaoMotivo +
         " WHERE DL.CODIGOEMPRESA = :PCODIGOEMPRESA AND " + kComMatricula +
         ") DESLIG ORDER BY CODIGOFUNCCONTR, CPFTRAB, COALESCE(STATUSDESLIG, 0) DESC";
}

// Every company's staged amounts; UNION ALL keeps two equal amounts of one
// termination apart. Only the columns the amounts' read takes, over the
// list's joins that decide which contracts a staged termination meets and
// how many times (the cause's relation and the cause, one row at most by
// their keys, left out; the motive, compared as a number, may repeat one).
std::string ConsultaRubricas() {
  const std::string c = kColunasRubricaLidas;
  return "SELECT * FROM (" + c + kJuncaoPorCpf + kJuncaoMotivo + kJuncoesRubrica + " WHERE " + kSemMatricula +
         " UNION ALL " + c + kJuncaoPorMatricula + kJuncaoMotivo + kJuncoesRubrica + " WHERE " + kComMatricula +
         ") DESLIG ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR";
}

int IntOuZero(const pl::TField* f) { return f->IsNull() ? 0 : f->AsInteger(); }
bool DataPositiva(const pl::TField* f) { return !f->IsNull() && f->AsDateTime() > 0; }

}  // namespace

void TnMoxDPPersistenciaDesligamentosImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Persistência Rescisão");
  a.SetControlaDireito(false);
}

std::string TnMoxDPPersistenciaDesligamentosImpXML::NomeDoStatus(int status) {
  switch (status) {
    case sdCausaNaoRelacionada: return "Causa Demissão Não Relacionado";
    case sdImportar: return "Importar";
    case sdDuplicado: return "Não Importar - Desligamento Duplicado";
    case sdImportado: return "Importado";
    case sdCausaNaoInformada: return "Causa Demissao Não Informada";
    case sdRubricaNaoRelacionada: return "Rubrica Não Relacionada/Importada";
    default: return std::to_string(status);
  }
}

void TnMoxDPPersistenciaDesligamentosImpXML::CriarCampos(pl::TnClientDataSet& ds) {
  struct {
    const char* nome;
    pl::TFieldType tipo;
    int tamanho;
  } campos[] = {{"CODIGOEMPRESA", pl::ftSmallint, 0},
                {"CPFTRAB", pl::ftString, 14},
                {"CODIGOFUNCCONTR", pl::ftInteger, 0},
                {"NOMEFUNC", pl::ftString, 70},
                {"INDRETIF", pl::ftSmallint, 0},
                {"MATRICULA", pl::ftString, 30},
                {"MTVDESLIG", pl::ftString, 2},
                {"DESCRICAOMOTIVODESLIG", pl::ftString, 500},
                {"DTDESLIG", pl::ftDate, 0},
                {"DTAVPRV", pl::ftDate, 0},
                {"INDPAGTOAPI", pl::ftString, 1},
                {"DTPROJFIMAPI", pl::ftDate, 0},
                {"PENSALIM", pl::ftSmallint, 0},
                {"NRPROCTRAB", pl::ftString, 20},
                {"OBSERVACAO", pl::ftString, 255},
                {"DTFIMQUAR", pl::ftDate, 0},
                {"INDREMUN", pl::ftSmallint, 0},
                {"DTFIMREMUN", pl::ftDate, 0},
                {"DTTERM", pl::ftDate, 0},
                {"CODIGOCAUSA", pl::ftSmallint, 0},
                {"CODIGOSAQUE", pl::ftSmallint, 0},
                {"TIPOAFASTSEFIP", pl::ftString, 2},
                {"TIPOAFASTCAGED", pl::ftString, 2},
                {"TIPOAFASTRAIS", pl::ftString, 2},
                {"CODIGOMOTDEM", pl::ftSmallint, 0},
                {"DATAPGTORESC", pl::ftDate, 0},
                {"RECIBO", pl::ftString, 60},
                {"STATUS", pl::ftInteger, 0},
                {"IDEVENTO", pl::ftString, 40},
                {"CODIGOCAUSAAUX", pl::ftSmallint, 0},
                {"ESOCIALVERSAO", pl::ftSmallint, 0},
                {"NRRECIBO", pl::ftString, 60},
                {"EVENTONAORELACIONADO", pl::ftString, 20}};
  for (const auto& c : campos) ds.AddField(c.nome, c.tipo, c.tamanho);
}

void TnMoxDPPersistenciaDesligamentosImpXML::ConfigurarGrade(pl::TnGradeTela& g) {
  g.SetColunasReadOnly(
      "CODIGOEMPRESA;CPFTRAB;CODIGOFUNCCONTR;NOMEFUNC;INDRETIF;MATRICULA;MTVDESLIG;DESCRICAOMOTIVODESLIG;DTDESLIG;"
      "DTAVPRV;INDPAGTOAPI;DTPROJFIMAPI;PENSALIM;NRPROCTRAB;OBSERVACAO;DTFIMQUAR;INDREMUN;DTFIMREMUN;DTTERM;"
      "CODIGOSAQUE;TIPOAFASTSEFIP;TIPOAFASTCAGED;TIPOAFASTRAIS;RECIBO;STATUS;IDEVENTO;CODIGOCAUSAAUX;ESOCIALVERSAO;"
      "NRRECIBO;EVENTONAORELACIONADO");
  g.SetColunasOcultas(
      "CODIGOSAQUE;TIPOAFASTSEFIP;TIPOAFASTCAGED;TIPOAFASTRAIS;RECIBO;IDEVENTO;CODIGOCAUSAAUX;ESOCIALVERSAO;NRRECIBO;"
      "EVENTONAORELACIONADO");
  g.SetDicionarioColuna("MTVDESLIG", "CODIGOMOTIVODESLIG");
  g.SetDicionarioColuna("CODIGOCAUSA", "CODIGOCAUSA");
  static constexpr std::pair<const char*, const char*> kRotulos[] = {
      {"SELECIONADO", ""},
      {"CODIGOEMPRESA", "Codigo Empresa"},
      {"CPFTRAB", "CPF Trabalhador"},
      {"CODIGOFUNCCONTR", "Código Funcionário"},
      {"NOMEFUNC", "Nome Funcionário"},
      {"INDRETIF", "Retificação"},
      {"MATRICULA", "Matrícula"},
      {"MTVDESLIG", "Motivo Desligamento XML"},
      {"DESCRICAOMOTIVODESLIG", "Descrição do Motivo "},
      {"DTDESLIG", "Data Desligamento"},
      {"DTAVPRV", "Data Aviso Prévio"},
      {"INDPAGTOAPI", "Pagamento Aviso Prévio Indenizado "},
      {"DTPROJFIMAPI", "Data Projetada Fim Aviso Prévio"},
      {"PENSALIM", "Pensão Alimentícia"},
      {"NRPROCTRAB", "Número Processo Trabalhista"},
      {"OBSERVACAO", "Observação"},
      {"DTFIMQUAR", "Data Fim Quarentena"},
      {"INDREMUN", "Remuneração"},
      {"DTFIMREMUN", "Data Fim Remuneração"},
      {"DTTERM", "Data Término"},
      {"CODIGOCAUSA", "Código Causa Tovaris"},
      {"CODIGOSAQUE", "Codigo Saque "},
      {"TIPOAFASTSEFIP", "Tipo Afastamento SEFIP"},
      {"TIPOAFASTCAGED", "Tipo Afastamento Caged"},
      {"TIPOAFASTRAIS", "Tipo Afastamento Rais "},
      {"CODIGOMOTDEM", "Motivo Demissão"},
      {"DATAPGTORESC", "Data Pagamento Rescisão"},
      {"RECIBO", "Recibo"},
      {"STATUS", "Status"}};
  for (const auto& [campo, rotulo] : kRotulos)
    if (pl::TField* f = g.DataSet()->FindField(campo)) f->DisplayLabel = rotulo;
  // STATUS shows its names through a dictionary of the screen's own.
  pl::TnDefinicaoCampo d;
  d.Nome = DicionarioStatus();
  d.Tipo = pl::TnTipoValor::Opcao;
  d.Caption = "Status";
  for (int s = sdCausaNaoRelacionada; s <= sdRubricaNaoRelacionada; ++s)
    d.Opcoes += NomeDoStatus(s) + "=" + std::to_string(s) + ";";
  pl::DicionarioDados().Registrar(std::move(d));
  g.SetDicionarioColuna("STATUS", DicionarioStatus());
  g.EstiloLinha = [](const pl::TnClientDataSet& ds, pl::TnGradeTela::TnEstilo& e) {
    switch (IntOuZero(ds.FieldByName("STATUS"))) {
      case sdCausaNaoRelacionada: e = {"5918951", "clWindow"}; break;
      case sdImportar: e = {"12668758", "clWindow"}; break;
      case sdDuplicado: e = {"508415", "clWindowText"}; break;
      case sdImportado: e = {"4564776", "clWindow"}; break;
      case sdCausaNaoInformada:
      case sdRubricaNaoRelacionada: e = {"5918951", "clWindowText"}; break;
      default: break;
    }
  };
}

void TnMoxDPPersistenciaDesligamentosImpXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDPPersistenciaImpXMLBase::DepoisConfigurar(form);
  form.Caption = "Persistir Desligamentos";
  form.CriarLabel("lblAvisoCausa",
                  "Para alterar o codigo da causa no evento 2399 basta editar os dados diretamente na grid abaixo e "
                  "posteriormente finalizar a importação das rescisões. ",
                  "clBlue");
}

std::string TnMoxDPPersistenciaDesligamentosImpXML::PegarOrigem() const {
  return "Portabilidade Tabela: IMPXMLDESLIG  CODIGOEMPRESA= " + std::to_string(Inteiro("CODIGOEMPRESA")) +
         " CODIGOFUNCCONTR= " + std::to_string(Inteiro("CODIGOFUNCCONTR"));
}

pl::TDateTime TnMoxDPPersistenciaDesligamentosImpXML::Data(const char* campo) const {
  const pl::TField* f = linhas_.FieldByName(campo);
  return DataPositiva(f) ? pl::DateOf(f->AsDateTime()) : 0;
}

// --- the staged amounts ------------------------------------------------------------------

void TnMoxDPPersistenciaDesligamentosImpXML::LerRubricas() {
  rubricas_.clear();
  auto ds = pl::ExecutarSQL(ConsultaRubricas());
  const pl::TField* fe = ds->FieldByName("CODIGOEMPRESA");
  const pl::TField* fi = ds->FieldByName("IDEVENTO");
  const pl::TField* fc = ds->FieldByName("CPFTRAB");
  const pl::TField* ff = ds->FieldByName("CODIGOFUNCCONTR");
  const pl::TField* fr = ds->FieldByName("CODRUBR");
  const pl::TField* fq = ds->FieldByName("QTDRUBR");
  const pl::TField* ft = ds->FieldByName("FATORRUBR");
  const pl::TField* fv = ds->FieldByName("VRRUBR");
  const pl::TField* fn = ds->FieldByName("EVENTONAORELACIONADO");
  for (; !ds->Eof(); ds->Next()) {
    auto& lista = rubricas_[{IntOuZero(fe), fi->AsString(), fc->AsString(), IntOuZero(ff)}];
    // A termination without amounts has one row without rubric.
    if (fr->IsNull()) continue;
    lista.push_back({fr->AsString(), fq->IsNull() ? 0.0 : fq->AsFloat(), fv->IsNull() ? 0.0 : fv->AsFloat(),
                     pl::Trim(fn->AsString()) == "1", !ft->IsNull(), ft->IsNull() ? 0.0 : ft->AsFloat()});
  }
}

const std::vector<TnMoxDPPersistenciaDesligamentosImpXML::TnValorRubrica>*
TnMoxDPPersistenciaDesligamentosImpXML::RubricasDaLinha() const {
  auto it = rubricas_.find({Inteiro("CODIGOEMPRESA"), Texto("IDEVENTO"), Texto("CPFTRAB"), Inteiro("CODIGOFUNCCONTR")});
  return it == rubricas_.end() ? nullptr : &it->second;
}

// --- load --------------------------------------------------------------------------------

void TnMoxDPPersistenciaDesligamentosImpXML::CarregarLinhas() {
  if (!RecarregandoAposGravar() || !rubricasDaExecucao_) LerRubricas();
  rubricasDaExecucao_ = false;
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  auto ds = pl::ExecutarSQL(ConsultaLista(), pl::Variant(empresa));
  int contratoLembrado = 0;
  for (; !ds->Eof(); ds->Next()) {
    linhas_.Append();
    for (const char* c : {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "NOMEFUNC", "CODIGOFUNCCONTR", "INDRETIF", "RECIBO",
                          "MATRICULA", "MTVDESLIG", "DESCRICAOMOTIVODESLIG", "INDPAGTOAPI", "PENSALIM", "NRPROCTRAB",
                          "OBSERVACAO", "INDREMUN", "CODIGOMOTDEM", "NRRECIBO", "ESOCIALVERSAO"}) {
      const pl::TField* f = ds->FieldByName(c);
      if (!f->IsNull()) linhas_.FieldByName(c)->SetValue(f->AsVariant());
    }
    // The cause keeps the withdrawal code as text ("01") and the RAIS code
    // as a number.
    if (!ds->FieldByName("CODIGOSAQUE")->IsNull())
      linhas_.FieldByName("CODIGOSAQUE")->SetAsInteger(pl::StrToIntDef(pl::Trim(ds->FieldByName("CODIGOSAQUE")->AsString()), 0));
    for (const char* c : {"TIPOAFASTSEFIP", "TIPOAFASTCAGED", "TIPOAFASTRAIS"})
      if (!ds->FieldByName(c)->IsNull()) linhas_.FieldByName(c)->SetAsString(pl::Trim(ds->FieldByName(c)->AsString()));
    const int causaRelacionada = IntOuZero(ds->FieldByName("CODIGOCAUSA"));
    const pl::TField* aux = ds->FieldByName("CODIGOCAUSAAUX");
    linhas_.FieldByName("CODIGOCAUSAAUX")->SetValue(aux->AsVariant());
    linhas_.FieldByName("CODIGOCAUSA")->SetAsInteger(causaRelacionada > 0 ? causaRelacionada
                                                     : aux->IsNull()      ? 0
                                                                          : aux->AsInteger());
    if (DataPositiva(ds->FieldByName("DTDESLIG")))
      linhas_.FieldByName("DTDESLIG")->SetValue(ds->FieldByName("DTDESLIG")->AsVariant());
    else if (DataPositiva(ds->FieldByName("DTTERM")))
      linhas_.FieldByName("DTDESLIG")->SetValue(ds->FieldByName("DTTERM")->AsVariant());
    for (const char* c : {"DTAVPRV", "DTPROJFIMAPI", "DTFIMQUAR", "DTFIMREMUN", "DTTERM", "DATAPGTORESC"})
      if (DataPositiva(ds->FieldByName(c))) linhas_.FieldByName(c)->SetValue(ds->FieldByName(c)->AsVariant());
    const bool semMotivo = pl::Trim(ds->FieldByName("MTVDESLIG")->AsString()).empty();
    const int contrato = Inteiro("CODIGOFUNCCONTR");
    bool rubricaSemEvento = false;
    // the amounts are staged whatever the work area's setting
    if (const auto* r = RubricasDaLinha())
      for (const TnValorRubrica& v : *r) rubricaSemEvento = rubricaSemEvento || v.NaoRelacionado;
    int status;
    if (rubricaSemEvento) {
      status = sdRubricaNaoRelacionada;
    } else if (causaRelacionada < 1 && semMotivo) {
      status = sdCausaNaoInformada;
    } else if (causaRelacionada < 1) {
      status = sdCausaNaoRelacionada;
    } else if (contrato == contratoLembrado) {
      status = sdDuplicado;
    } else {
      status = sdImportar;
      contratoLembrado = contrato;
    }
    const int guardado = IntOuZero(ds->FieldByName("STATUSDESLIG"));
    if (guardado > 0) status = guardado;
    linhas_.FieldByName("STATUS")->SetAsInteger(status);
    linhas_.FieldByName("EVENTONAORELACIONADO")->SetAsString(rubricaSemEvento ? "1" : "0");
    PostarLinhaCarregada();
  }
}

// A typed cause makes a termination without motive importable.
void TnMoxDPPersistenciaDesligamentosImpXML::AntesAlterarCampo(pl::TField& campo, const pl::Variant&) {
  if (campo.FieldName() == "CODIGOCAUSA" && !causaAntes_) causaAntes_ = campo.AsVariant();
}

void TnMoxDPPersistenciaDesligamentosImpXML::AntesPostarLinha() {
  const pl::TField* f = linhas_.FieldByName("CODIGOCAUSA");
  const int nova = IntOuZero(f);
  bool mudou;
  if (Carregando())
    mudou = true;  // a new row: no value before
  else
    mudou = causaAntes_ && (causaAntes_->IsNull() ? 0 : causaAntes_->AsInteger()) != nova;
  causaAntes_.reset();
  if (mudou && nova > 0 && pl::Trim(Texto("MTVDESLIG")).empty() && Inteiro("STATUS") > sdImportado)
    linhas_.FieldByName("STATUS")->SetAsInteger(sdImportar);
}

bool TnMoxDPPersistenciaDesligamentosImpXML::ConfirmarSelecao(int status) {
  if (status != sdDuplicado) return true;
  return pl::nMessageDlg("Existem históricos de alteração de dados cadastrais com data superior ao registro "
                         "selecionado. Deseja prosseguir com a gravação?",
                         pl::mtConfirmation, {"Sim", "Não"}) == 0;
}

// --- derived values ----------------------------------------------------------------------

int TnMoxDPPersistenciaDesligamentosImpXML::PegarTipoAvisoPrevio() const {
  const pl::TDateTime deslig = Data("DTDESLIG"), aviso = Data("DTAVPRV");
  if (aviso <= 0) return 3;
  if (deslig > 0 && pl::SameDate(deslig, aviso)) return 2;
  return 1;
}

// The admission date of a contract, from its registration.
pl::TDateTime TnMoxDPPersistenciaDesligamentosImpXML::DataAdmissao() const {
  if (admissoes_) {
    auto it = admissoes_->find(Inteiro("CODIGOFUNCCONTR"));
    return it == admissoes_->end() ? 0 : it->second;
  }
  auto ds = pl::ExecutarSQL("SELECT DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
                            pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR")}));
  if (ds->Eof() || !DataPositiva(ds->Fields(0))) return 0;
  return pl::DateOf(ds->Fields(0)->AsDateTime());
}

int TnMoxDPPersistenciaDesligamentosImpXML::PegarPeriodoCalculo() const {
  if (periodoCalculo_) return *periodoCalculo_;
  auto ds = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
                            pl::Variant(Inteiro("CODIGOEMPRESA")));
  return ds->Eof() ? 0 : IntOuZero(ds->Fields(0));
}

pl::TDateTime TnMoxDPPersistenciaDesligamentosImpXML::CalcularDataPagamento() const {
  const pl::TDateTime resc = Data("DTDESLIG");
  if (resc <= 0 || DataAdmissao() <= 0) return 0;
  // In a run the company's holiday tables of the day are read once for
  // all its contracts.
  std::optional<int> tabela;
  if (empresaExecucao_ != 0 && Inteiro("CODIGOEMPRESA") == empresaExecucao_) {
    const double dia = pl::DateOf(resc);
    auto it = tabelasFeriado_.find(dia);
    if (it == tabelasFeriado_.end())
      it = tabelasFeriado_.emplace(dia, PegarTabelasFeriadoEmpresa(empresaExecucao_, dia)).first;
    auto t = it->second.find(Inteiro("CODIGOFUNCCONTR"));
    tabela = t == it->second.end() ? 0 : t->second;
  }
  TDadosRescisao dados(0, 0, 0, 0, 0, 0, false);
  dados.Configurar(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), PegarTipoAvisoPrevio(), PegarPeriodoCalculo(),
                   1, resc, false, tabela);
  return dados.CalcularDataPgtoResc();
}

int TnMoxDPPersistenciaDesligamentosImpXML::CalcularDiasTrabalhados() const {
  const pl::TDateTime resc = Data("DTDESLIG");
  const pl::TDateTime adm = DataAdmissao();
  pl::TDateTime inicio = 0;
  if (adm > 0 && resc > 0)
    inicio = wagebase::AjustarInicioPeriodoRescisao(
        wagebase::CalcularDataInicialRescisao(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), resc, adm), resc);
  const int pgtoDemMens = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gPgtoDemMens")), 1);
  return wagebase::CalcularDiasTrabUltimoMes(adm, inicio, resc, pgtoDemMens, false, false);
}

int TnMoxDPPersistenciaDesligamentosImpXML::CalcularDiasAvisoIndenizado() const {
  const pl::TDateTime deslig = Data("DTDESLIG"), fim = Data("DTPROJFIMAPI");
  if (deslig <= 0 || fim <= 0) return 0;
  return pl::DaysBetween(deslig, fim);
}

int TnMoxDPPersistenciaDesligamentosImpXML::PegarEventoRubrica(const std::string& codRubr) {
  const int empresa = Inteiro("CODIGOEMPRESA");
  auto [it, novo] = eventosRubrica_.try_emplace({empresa, codRubr}, 0);
  if (novo) {
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = :E AND CODRUBR = :R",
                              pl::Variant(Valores{empresa, codRubr}));
    it->second = ds->Eof() ? 0 : IntOuZero(ds->Fields(0));
  }
  return it->second;
}

// --- the run -------------------------------------------------------------------------------

void TnMoxDPPersistenciaDesligamentosImpXML::AntesPersistir() {
  persistidas_.clear();
  rubricasDaExecucao_ = false;
  LerRubricas();
  rubricasDaExecucao_ = true;
  eventosRubrica_.clear();
  // The grid holds one company: its admission dates and first calculation
  // period, read once for the run.
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  std::map<int, pl::TDateTime> admissoes;
  auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E",
                            pl::Variant(empresa));
  for (; !ds->Eof(); ds->Next())
    if (DataPositiva(ds->Fields(1))) admissoes[ds->Fields(0)->AsInteger()] = pl::DateOf(ds->Fields(1)->AsDateTime());
  admissoes_ = std::move(admissoes);
  auto per = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E", pl::Variant(empresa));
  periodoCalculo_ = per->Eof() ? 0 : IntOuZero(per->Fields(0));
  empresaExecucao_ = empresa;
  feriados_.emplace();
  std::set<std::pair<int, int>> rescisoes;
  auto rs = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, COMPLEMENTAR FROM RESCISAO WHERE CODIGOEMPRESA = :E",
                            pl::Variant(empresa));
  for (; !rs->Eof(); rs->Next())
    if (!rs->Fields(0)->IsNull() && !rs->Fields(1)->IsNull())
      rescisoes.emplace(rs->Fields(0)->AsInteger(), rs->Fields(1)->AsInteger());
  rescisoes_ = std::move(rescisoes);
  std::map<int, std::int64_t> seqs;
  auto hs = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, MAX(SEQHISTORICO) FROM RESCISAOHS WHERE CODIGOEMPRESA = :E "
                            "GROUP BY CODIGOFUNCCONTR",
                            pl::Variant(empresa));
  for (; !hs->Eof(); hs->Next())
    if (!hs->Fields(1)->IsNull()) seqs[hs->Fields(0)->AsInteger()] = hs->Fields(1)->AsLargeInt();
  seqHistorico_ = std::move(seqs);
  // The staged termination payments, read once for the company; the text
  // keys compared as the database compares them (trailing blanks aside).
  std::map<std::pair<std::string, std::string>, pl::TDateTime> pagamentos;
  auto pg = pl::ExecutarSQL("SELECT CPFTRAB, PERREF, MIN(DTPGTO) FROM IMPXMLPAGAMENTOS WHERE CODIGOEMPRESA = :E AND "
                            "TPPGTO IN (2, 3) GROUP BY CPFTRAB, PERREF",
                            pl::Variant(empresa));
  for (; !pg->Eof(); pg->Next()) {
    if (pg->Fields(0)->IsNull() || pg->Fields(1)->IsNull() || !DataPositiva(pg->Fields(2))) continue;
    const pl::TDateTime data = pl::DateOf(pg->Fields(2)->AsDateTime());
    auto [it, novo] = pagamentos.try_emplace({pl::TrimRight(pg->Fields(0)->AsString()),
                                              pl::TrimRight(pg->Fields(1)->AsString())}, data);
    if (!novo && data < it->second) it->second = data;
  }
  pagamentos_ = std::move(pagamentos);
}

void TnMoxDPPersistenciaDesligamentosImpXML::DepoisPersistir() {
  try {
    CalcularRescisoesImportadas();
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Os totais e as bases das rescisões não foram gravados: ") + e.what() +
                               " As rescisões importadas ficam gravadas; calcule-as no cálculo da folha "
                               "(TnmoxDPCalculo) do período de rescisão.");
  }
  persistidas_.clear();
  eventosRubrica_.clear();
  referEvento_.clear();
  admissoes_.reset();
  periodoCalculo_.reset();
  seqHistorico_.reset();
  pagamentos_.reset();
  tabelasFeriado_.clear();
  feriados_.reset();
  rescisoes_.reset();
  empresaExecucao_ = 0;
}

namespace {

// A registered termination module, freed on every path.
class TnModuloRescisao {
 public:
  explicit TnModuloRescisao(const char* classe) : dm_(pl::CriarDMNovo(classe)) {
    modulo_ = dynamic_cast<IDMRegistrosRescisao*>(dm_);
    if (!modulo_) {
      pl::DestruirDMDefinitivo(dm_);
      throw pl::Exception(std::string(classe) + ": não disponível ainda");
    }
  }
  ~TnModuloRescisao() { pl::DestruirDMDefinitivo(dm_); }
  TnModuloRescisao(const TnModuloRescisao&) = delete;
  TnModuloRescisao& operator=(const TnModuloRescisao&) = delete;
  IDMRegistrosRescisao* operator->() { return modulo_; }

 private:
  pl::TnComponent* dm_;
  IDMRegistrosRescisao* modulo_ = nullptr;
};

}  // namespace

void TnMoxDPPersistenciaDesligamentosImpXML::GravarRescisao(int tipoAviso) {
  TnModuloRescisao dm("TnMoxDMRescisao");
  if (rescisoes_ && empresaExecucao_ != 0 && Inteiro("CODIGOEMPRESA") == empresaExecucao_)
    dm->SetRescisoesConhecidas(empresaExecucao_, &*rescisoes_);
  pl::TnClientDataSet& r = dm->Abrir(true);
  r.Append();
  auto campo = [&](const char* c) { return r.FieldByName(c); };
  campo("CODIGOEMPRESA")->SetAsInteger(Inteiro("CODIGOEMPRESA"));
  campo("CODIGOFUNCCONTR")->SetAsInteger(Inteiro("CODIGOFUNCCONTR"));
  // The termination sent is the contract's original one (complement 0),
  // not a complement of it.
  campo("COMPLEMENTAR")->SetAsInteger(0);
  campo("TIPORESCISAO")->SetAsInteger(1);
  if (Data("DTAVPRV") > 0) campo("DATAAVPREVIO")->SetValue(pl::Variant::FromDate(Data("DTAVPRV")));
  campo("AVISOPREVIO")->SetAsInteger(tipoAviso);
  if (Texto("INDPAGTOAPI") == "S") {
    campo("AVISOPREVIO")->SetAsInteger(2);
    // The paid notice runs to the projected end that was sent: its first
    // 30 days are the notice, the rest the days added by length of service.
    const int dias = CalcularDiasAvisoIndenizado();
    campo("DIASAVINDEN")->SetAsInteger(dias);
    campo("DIASAVISOPREVIO")->SetAsInteger(std::min(dias, 30));
    campo("DIASAVISOPREVIOPROP")->SetAsInteger(std::max(dias - 30, 0));
    campo("AVISOPREVIOPROP")->SetAsString(dias > 30 ? "1" : "0");
    if (campo("DATAAVPREVIO")->IsNull() || campo("DATAAVPREVIO")->AsDateTime() <= 0) {
      if (Data("DTDESLIG") > 0) campo("DATAAVPREVIO")->SetValue(pl::Variant::FromDate(Data("DTDESLIG")));
    }
  }
  campo("CODIGOCAUSA")->SetAsInteger(Inteiro("CODIGOCAUSA"));
  if (Data("DTDESLIG") > 0) campo("DATARESC")->SetValue(pl::Variant::FromDate(Data("DTDESLIG")));
  if (Inteiro("CODIGOSAQUE") > 0) campo("CODIGOSAQUE")->SetAsInteger(Inteiro("CODIGOSAQUE"));
  campo("TIPOAFASTSEFIP")->SetAsString(Texto("TIPOAFASTSEFIP"));
  campo("TIPOAFASTCAGED")->SetAsString(Texto("TIPOAFASTCAGED"));
  campo("TIPOAFASTRAIS")->SetAsString(Texto("TIPOAFASTRAIS"));
  campo("LOCALHOMOLOGRESC")->SetAsString("0");
  campo("DIASESTABIL")->SetAsInteger(0);
  campo("DIASGRATIF")->SetAsInteger(0);
  // The clerk's date, else the one the staged S-1210 sent; computed only
  // when neither is there.
  pl::TDateTime pagamento = Data("DATAPGTORESC") > 0 ? Data("DATAPGTORESC") : DataPagamentoEnviada();
  if (pagamento <= 0) pagamento = CalcularDataPagamento();
  if (pagamento > 0) campo("DATAPGTORESC")->SetValue(pl::Variant::FromDate(pagamento));
  if (Inteiro("CODIGOMOTDEM") > 0) campo("CODIGOMOTDEM")->SetAsInteger(Inteiro("CODIGOMOTDEM"));
  campo("OBSERVACAO")->SetAsString(Texto("OBSERVACAO"));
  if (Texto("NRPROCTRAB") > "0") campo("NUMPROCTRAB")->SetAsString(Texto("NRPROCTRAB"));
  if (Data("DTFIMQUAR") > 0) {
    campo("QUARENTENAREMUNERADA")->SetAsString("1");
    campo("DATAQUARENTENA")->SetValue(pl::Variant::FromDate(Data("DTFIMQUAR")));
  }
  campo("DIASTRAB")->SetAsInteger(CalcularDiasTrabalhados());
  r.Post();
  dm->AplicarAtualizacoes();
}

// The amounts of this row's own staged termination.
void TnMoxDPPersistenciaDesligamentosImpXML::GravarEventos() {
  const auto* valores = RubricasDaLinha();
  if (!valores || valores->empty()) return;
  TnModuloRescisao dm("TnMoxDMRescisaoEvento");
  pl::TnClientDataSet& ev = dm->Abrir(true);
  std::map<int, double> totais;
  std::set<int> eventos;  // the amounts' own events
  for (const TnValorRubrica& v : *valores) {
    const int evento = PegarEventoRubrica(v.CodRubr);
    if (evento <= 0) throw pl::Exception("A rubrica " + v.CodRubr + " não possui evento relacionado.");
    ev.Append();
    ev.FieldByName("CODIGOEMPRESA")->SetAsInteger(Inteiro("CODIGOEMPRESA"));
    ev.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(Inteiro("CODIGOFUNCCONTR"));
    ev.FieldByName("COMPLEMENTAR")->SetAsInteger(0);
    ev.FieldByName("CODIGOEVENTO")->SetAsInteger(evento);
    ev.FieldByName("BASEEVENTO")->SetAsFloat(0);
    // In the event's own form: minutes of an hour event (qtdRubr in hours
    // and hundredths, as eSocial defines it), the rate of a percentage one.
    ev.FieldByName("REFEREVENTO")->SetAsFloat(ReferenciaDoItem(ReferEvento(evento), v.Qtd, v.TemFator, v.Fator, true));
    ev.FieldByName("VALOREVENTO")->SetAsFloat(v.Valor);
    ev.FieldByName("ORIGEMDADO")->SetAsInteger(1);
    ev.Post();
    if (const int total = wagecore::TotalDoTipoEvento(TipoEvento(evento))) totais[total] += v.Valor;
    eventos.insert(evento);
  }
  // The money totals over the amounts, as the calculation records them with
  // a termination's events (the earnings, advantages and deductions that
  // are not zero, and the net pay); the TRCT and the consultations read them.
  // Amounts of no earning, advantage or deduction make no total.
  if (totais.empty()) {
    dm->AplicarAtualizacoes();
    return;
  }
  totais[wagecore::kEventoLiquido] =
      wagecore::LiquidoDosTotais(totais[wagecore::kEventoProventos], totais[wagecore::kEventoVantagens],
                                 totais[wagecore::kEventoDescontos]);
  for (const auto& [total, valor] : totais) {
    // A total a rubric was related to stays as it was sent.
    if (eventos.count(total) || (total != wagecore::kEventoLiquido && std::fabs(valor) < 0.005)) continue;
    ev.Append();
    ev.FieldByName("CODIGOEMPRESA")->SetAsInteger(Inteiro("CODIGOEMPRESA"));
    ev.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(Inteiro("CODIGOFUNCCONTR"));
    ev.FieldByName("COMPLEMENTAR")->SetAsInteger(0);
    ev.FieldByName("CODIGOEVENTO")->SetAsInteger(total);
    ev.FieldByName("BASEEVENTO")->SetAsFloat(0);
    ev.FieldByName("REFEREVENTO")->SetAsFloat(0);
    ev.FieldByName("VALOREVENTO")->SetAsFloat(pl::RoundValor(valor, 2));
    ev.FieldByName("ORIGEMDADO")->SetAsInteger(1);
    ev.Post();
  }
  dm->AplicarAtualizacoes();
}

namespace {

// A termination's rows (event -> reference, value).
using EventosRescisao = std::map<int, std::pair<double, double>>;

EventosRescisao LerEventosRescisao(int empresa, int contrato, const char* onde) {
  EventosRescisao r;
  auto ds =
      pl::ExecutarSQL(std::string("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE "
                                  "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPLEMENTAR = 0 AND ") +
                          onde,
                      pl::VarArrayOf({empresa, contrato}));
  for (; !ds->Eof(); ds->Next())
    r[ds->Fields(0)->AsInteger()] = {ds->Fields(1)->IsNull() ? 0.0 : ds->Fields(1)->AsFloat(),
                                     ds->Fields(2)->IsNull() ? 0.0 : ds->Fields(2)->AsFloat()};
  return r;
}

bool Iguais(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return std::fabs(a.first - b.first) <= 0.00005 && std::fabs(a.second - b.second) <= 0.005;
}

}  // namespace

void TnMoxDPPersistenciaDesligamentosImpXML::CalcularRescisoesImportadas() {
  if (persistidas_.empty()) return;
  // The run's terminations by the termination period of their month.
  std::map<std::pair<int, int>, std::set<int>> periodos;
  for (const auto& [empresa, contrato] : persistidas_) {
    const std::string quem = "empresa " + std::to_string(empresa) + ", contrato " + std::to_string(contrato);
    auto rs = pl::ExecutarSQL(
        "SELECT DATARESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
        "COMPLEMENTAR = 0",
        pl::VarArrayOf({empresa, contrato}));
    if (rs->Eof() || !DataPositiva(rs->Fields(0))) continue;
    const pl::TDateTime resc = pl::DateOf(rs->Fields(0)->AsDateTime());
    // The termination period whose dates hold the termination's, as the
    // terminations' consultation and the tax recalculation find it.
    auto pc = pl::ExecutarSQL(
        "SELECT MIN(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = 60 "
        "AND "
        ":D BETWEEN DATAINICIALFOLHA AND DATAFINALFOLHA",
        pl::VarArrayOf({empresa, pl::Variant::FromDate(resc)}));
    const int periodo = pc->Eof() ? 0 : IntOuZero(pc->Fields(0));
    if (periodo == 0) {
      MsgTree(pl::ntMsgErro, "Os totais e as bases da rescisão (" + quem + ", " +
                                 pl::FormatDateTime("dd/mm/yyyy", resc) +
                                 ") não foram gravados: a empresa não tem período de cálculo de rescisão que "
                                 "inclua a data da rescisão. A rescisão importada fica gravada; cadastre o "
                                 "período e calcule-a no cálculo da folha (TnmoxDPCalculo).");
      continue;
    }
    periodos[{empresa, periodo}].insert(contrato);
  }
  for (const auto& [chave, contratos] : periodos) {
    const auto& [empresa, periodo] = chave;
    std::string funcs;
    for (const int c : contratos) funcs += (funcs.empty() ? "" : ";") + std::to_string(c);
    const std::string onde = "empresa " + std::to_string(empresa) + ", período de cálculo " +
                             std::to_string(periodo) + ", contrato(s) " + funcs;
    // The imported items (events below 5000), as the S-2299 sent them.
    std::map<int, EventosRescisao> importados;
    for (const int c : contratos) importados[c] = LerEventosRescisao(empresa, c, "CODIGOEVENTO < 5000");
    // The calculation's message windows become lines of the summary.
    pl::TnJanelasRetidas retidas;
    const std::vector<std::string>& janelas = retidas.Textos;
    bool calculou = false;
    try {
      // The termination calculation over the imported terminations; the
      // period is closed by the imported S-1299, which the calculation of
      // what eSocial already holds does not reopen.
      std::unique_ptr<TCalculoFolha> calculo =
          TCalculoFolha::MontarCalculo(empresa, *contratos.begin(), periodo);
      pl::TnAviso aviso;
      calculo->Funcs = funcs;
      calculo->GerenteAviso = &aviso;
      calculo->MultiCalculo = true;
      calculo->DeixarValidarEmpresaeSocialEPeriodoPosterior = true;
      calculo->CaptionForm = "Rescisão";
      calculo->ExecutarCalculo(tiNenhum);
      std::string erro;
      for (const auto& g : aviso.Grupos())
        for (const auto& i : g.Itens)
          if (i.Tipo == pl::ntMsgErro) erro += (erro.empty() ? "" : " ") + i.Texto;
      if (calculo->Abortado && erro.empty()) erro = "o cálculo foi interrompido.";
      if (!erro.empty()) throw pl::Exception(erro);
      calculou = true;
      // An imported item the calculation changed, left out or added (one
      // eSocial does not hold) gets back what was imported; the money
      // totals are summed again over the items.
      int repostos = 0;
      {
        pl::TTransacao t(pl::nDMConexao(), 1);
        for (const int contrato : contratos) {
          const EventosRescisao& antes = importados[contrato];
          const EventosRescisao depois = LerEventosRescisao(empresa, contrato, "CODIGOEVENTO < 5000");
          std::vector<std::pair<int, const std::pair<double, double>*>> mudancas;  // nullptr: delete
          for (const auto& [evento, rv] : antes) {
            auto it = depois.find(evento);
            if (it == depois.end() || !Iguais(it->second, rv)) mudancas.emplace_back(evento, &rv);
          }
          for (const auto& [evento, rv] : depois)
            if (!antes.count(evento) && std::fabs(rv.second) >= 0.005) {
              auto ev = pl::ExecutarSQL(
                  "SELECT COALESCE(MIN(GERARESOCIAL), 'S') FROM EVENTO WHERE CODIGOEVENTO = :C",
                  pl::Variant(evento));
              if (pl::Trim(ev->Fields(0)->AsString()) != "N") mudancas.emplace_back(evento, nullptr);
            }
          if (mudancas.empty()) continue;
          repostos += static_cast<int>(mudancas.size());
          for (const auto& [evento, rv] : mudancas) {
            if (!rv)
              pl::ExecutarSQLDireto(
                  "DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
                  "AND COMPLEMENTAR = 0 AND CODIGOEVENTO = :C",
                  pl::VarArrayOf({empresa, contrato, evento}));
            else if (depois.count(evento))
              pl::ExecutarSQLDireto(
                  "UPDATE RESCISAOEVENTO SET REFEREVENTO = :R, VALOREVENTO = :V, DATAHORALCTO = CURRENT_TIMESTAMP "
                  "WHERE "
                  "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND COMPLEMENTAR = 0 AND "
                  "CODIGOEVENTO = :C",
                  pl::VarArrayOf({rv->first, rv->second, empresa, contrato, evento}));
            else
              pl::ExecutarSQLDireto(
                  "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                  "BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:E, :F, 0, :C, 0, :R, :V, 1)",
                  pl::VarArrayOf({empresa, contrato, evento, rv->first, rv->second}));
          }
          // The money totals over the items as they now stand.
          std::map<int, double> totais{{wagecore::kEventoProventos, 0},
                                       {wagecore::kEventoVantagens, 0},
                                       {wagecore::kEventoDescontos, 0}};
          for (const auto& [evento, rv] : LerEventosRescisao(empresa, contrato, "CODIGOEVENTO < 5000"))
            if (const int total = wagecore::TotalDoTipoEvento(TipoEvento(evento))) totais[total] += rv.second;
          totais[wagecore::kEventoLiquido] = wagecore::LiquidoDosTotais(totais[wagecore::kEventoProventos],
                                                                        totais[wagecore::kEventoVantagens],
                                                                        totais[wagecore::kEventoDescontos]);
          const EventosRescisao gravados =
              LerEventosRescisao(empresa, contrato, "CODIGOEVENTO BETWEEN 5020 AND 5023");
          for (const auto& [total, valor] : totais) {
            const double v = pl::RoundValor(valor, 2);
            if (gravados.count(total)) {
              pl::ExecutarSQLDireto(
                  "UPDATE RESCISAOEVENTO SET VALOREVENTO = :V, DATAHORALCTO = CURRENT_TIMESTAMP WHERE "
                  "CODIGOEMPRESA = :E AND "
                  "CODIGOFUNCCONTR = :F AND COMPLEMENTAR = 0 AND CODIGOEVENTO = :C",
                  pl::VarArrayOf({v, empresa, contrato, total}));
            } else if (total == wagecore::kEventoLiquido || std::fabs(v) >= 0.005) {
              pl::ExecutarSQLDireto(
                  "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                  "BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:E, :F, 0, :C, 0, 0, :V, 1)",
                  pl::VarArrayOf({empresa, contrato, total, v}));
            }
          }
        }
        t.Commit();
      }
      if (repostos > 0)
        MsgTree(pl::ntMsgAviso,
                std::to_string(repostos) + " evento(s) das rescisões da " + onde +
                    " ficaram com o valor importado, diferente do que o cálculo da rescisão achou "
                    "pelo cadastro; os totais somam o valor importado.");
      // A termination the calculation wrote no base of (left out by its own
      // rules) is named, not counted.
      int comBases = 0;
      for (const int contrato : contratos) {
        if (!pl::ExecutarSQL(
                 "SELECT 1 FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
                 "COMPLEMENTAR = 0 AND CODIGOEVENTO >= 5000 AND CODIGOEVENTO NOT BETWEEN 5020 AND 5023",
                 pl::VarArrayOf({empresa, contrato}))
                 ->Eof())
          ++comBases;
        else
          MsgTree(pl::ntMsgErro,
                  "O cálculo da rescisão não gravou as bases da rescisão (empresa " +
                      std::to_string(empresa) + ", contrato " + std::to_string(contrato) +
                      "); ela fica com as verbas importadas e os totais em dinheiro. Confira-a "
                      "no cálculo da folha (TnmoxDPCalculo) do período de cálculo " +
                      std::to_string(periodo) + ".");
      }
      if (comBases > 0)
        MsgTree(pl::ntMsgInformacao, "Totais e bases das rescisões gravados pelo cálculo da rescisão: " +
                                         onde + ", " + std::to_string(comBases) + " rescisão(ões).");
    } catch (const std::exception& e) {
      std::string texto = e.what();
      for (const std::string& j : janelas) texto += " " + j;
      if (calculou)
        MsgTree(pl::ntMsgErro, "As verbas importadas das rescisões não foram repostas sobre o cálculo (" +
                                   onde + "): " + pl::Trim(texto) +
                                   " As rescisões ficam como o cálculo da rescisão as gravou pelo cadastro; "
                                   "confira as verbas com as do S-2299.");
      else
        MsgTree(pl::ntMsgErro, "Os totais e as bases das rescisões não foram gravados (" + onde +
                                   "): " + pl::Trim(texto) +
                                   " As rescisões importadas ficam gravadas; calcule-as no cálculo da folha "
                                   "(TnmoxDPCalculo) do período de rescisão.");
    }
  }
}

void TnMoxDPPersistenciaDesligamentosImpXML::AtualizarStaging(const std::string& sets, std::vector<pl::Variant> valores) {
  valores.insert(valores.end(), {Inteiro("CODIGOEMPRESA"), Texto("CPFTRAB"), Texto("IDEVENTO")});
  // The item's writes may wait for its end (TAdiamentoGravacao).
  pl::ExecutarSQLAdiavel("UPDATE IMPXMLDESLIG SET " + sets +
                             " WHERE CODIGOEMPRESA = :KE AND CPFTRAB = :KC AND IDEVENTO = :KI",
                         pl::Variant(std::move(valores)));
}

std::int64_t TnMoxDPPersistenciaDesligamentosImpXML::GravarDadosTransacao(std::int64_t codigo) {
  // The original termination (complement 0), the one the row wrote.
  TnMoxSqleSocialTransacaoS2299 dados;
  dados.SetAdiavel(true);
  return dados.Salvar(Inteiro("CODIGOEMPRESA"), codigo, Inteiro("CODIGOFUNCCONTR"), 0, 1);
}

int TnMoxDPPersistenciaDesligamentosImpXML::ReferEvento(int evento) {
  auto [it, novo] = referEvento_.try_emplace(evento, 0, 0);
  if (novo) {
    auto ds = pl::ExecutarSQL(
        "SELECT REFEREVENTO, TIPOEVENTO FROM EVENTO WHERE CODIGOEVENTO = :C ORDER BY DATAINICIAL DESC",
        pl::Variant(evento));
    if (!ds->Eof()) it->second = {IntOuZero(ds->Fields(0)), IntOuZero(ds->Fields(1))};
  }
  return it->second.first;
}

int TnMoxDPPersistenciaDesligamentosImpXML::TipoEvento(int evento) {
  ReferEvento(evento);
  return referEvento_.at(evento).second;
}

pl::TDateTime TnMoxDPPersistenciaDesligamentosImpXML::DataPagamentoEnviada() const {
  const pl::TDateTime deslig = Data("DTDESLIG");
  if (deslig <= 0) return 0;
  if (pagamentos_ && Inteiro("CODIGOEMPRESA") == empresaExecucao_ && empresaExecucao_ != 0) {
    auto it = pagamentos_->find({pl::Trim(Texto("CPFTRAB")), pl::FormatDateTime("yyyy-mm", deslig)});
    return it == pagamentos_->end() ? 0 : it->second;
  }
  auto ds = pl::ExecutarSQL("SELECT MIN(DTPGTO) FROM IMPXMLPAGAMENTOS WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND "
                            "TPPGTO IN (2, 3) AND PERREF = :P",
                            pl::VarArrayOf({Inteiro("CODIGOEMPRESA"), pl::Trim(Texto("CPFTRAB")),
                                            pl::FormatDateTime("yyyy-mm", deslig)}));
  return ds->Eof() || !DataPositiva(ds->Fields(0)) ? 0 : pl::DateOf(ds->Fields(0)->AsDateTime());
}

void TnMoxDPPersistenciaDesligamentosImpXML::PersistirItem() {
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  const int aviso = PegarTipoAvisoPrevio();
  std::int64_t seqAntes;
  if (seqHistorico_ && empresa != 0 && empresa == empresaExecucao_) {
    auto it = seqHistorico_->find(contrato);
    seqAntes = it == seqHistorico_->end() ? 0 : it->second;
  } else {
    seqAntes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("RESCISAOHS", empresa, contrato);
  }
  GravarRescisao(aviso);
  GravarEventos();
  // The staged row's cause (a termination without motive), mark and
  // transaction in one statement.
  std::string sets = "STATUSDESLIG = 4, CODIGOMOTDEM = :M, DATAPGTORESC = :D";
  const pl::TField* motivo = linhas_.FieldByName("CODIGOMOTDEM");
  const pl::TDateTime pagamento = Data("DATAPGTORESC");
  std::vector<pl::Variant> valores{motivo->IsNull() ? pl::Variant::Null() : pl::Variant(motivo->AsInteger()),
                                   pagamento > 0 ? pl::Variant::FromDate(pagamento) : pl::Variant::Null()};
  if (pl::Trim(Texto("MTVDESLIG")).empty()) {
    sets += ", CODIGOCAUSAAUX = :C";
    valores.push_back(Inteiro("CODIGOCAUSA"));
  }
  if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) {
    sets += ", CODIGOTRANSACAO = :T";
    valores.push_back(PegarCodigoTransacao(Texto("NRRECIBO")));
    // The S-1210 that paid the termination, as the remunerations' persistence
    // records those of the payslips it posts.
    const pl::TDateTime deslig = Data("DTDESLIG");
    if (deslig > 0) {
      std::string cpf;
      for (char ch : Texto("CPFTRAB"))
        if (ch >= '0' && ch <= '9') cpf += ch;
      auto pg = pl::ExecutarSQL(
          "SELECT DISTINCT PERAPUR, NRRECIBO FROM IMPXMLPAGAMENTOS WHERE CODIGOEMPRESA = :E AND "
          "CPFTRAB = :C AND TPPGTO IN (2, 3) AND PERREF = :P AND PERAPUR IS NOT NULL",
          pl::VarArrayOf({empresa, pl::Trim(Texto("CPFTRAB")), pl::FormatDateTime("yyyy-mm", deslig)}));
      for (; !pg->Eof(); pg->Next()) {
        const pl::TDateTime compet = CompetenciaDoTexto(pl::Trim(pg->Fields(0)->AsString()));
        if (compet > 0)
          GravarTransacaoS1210Importada(empresa, cpf, compet,
                                        pg->Fields(1)->IsNull() ? "" : pl::Trim(pg->Fields(1)->AsString()));
      }
    }
  }
  AtualizarStaging(sets, std::move(valores));
  TnMoxNaoPeriodicosUtil::ExcluirHistoricoAdiavel("RESCISAOHS", empresa, contrato, seqAntes);
}

// The item's termination (the original one, complement 0) is now there.
void TnMoxDPPersistenciaDesligamentosImpXML::ItemPersistido() {
  persistidas_.emplace(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"));
  if (rescisoes_ && empresaExecucao_ != 0 && Inteiro("CODIGOEMPRESA") == empresaExecucao_)
    rescisoes_->emplace(Inteiro("CODIGOFUNCCONTR"), 0);
}

// Its termination was undone after all.
void TnMoxDPPersistenciaDesligamentosImpXML::ItemDesfeito() {
  persistidas_.erase({Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR")});
  if (rescisoes_ && empresaExecucao_ != 0 && Inteiro("CODIGOEMPRESA") == empresaExecucao_)
    rescisoes_->erase({Inteiro("CODIGOFUNCCONTR"), 0});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaDesligamentosImpXML);
