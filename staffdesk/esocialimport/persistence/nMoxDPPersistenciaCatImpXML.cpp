#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaCatImpXML.h"

#include <cmath>
#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/persistence/nMoxDMCatSSTImportacao.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasCatImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"

namespace staffdesk {

namespace {

struct TnColunaCat {
  const char* nome;
  pl::TFieldType tipo;
  int tamanho;
  const char* rotulo;
};

// The grid's columns in display order (SELECIONADO, STATUS, after UFOC in the
// form, and SELECAO come from the base).
const TnColunaCat kColunas[] = {
    {"CODIGOEMPRESA", pl::ftSmallint, 0, "Codigo Empresa"},
    {"NOMEESTAB", pl::ftString, 100, "Razão Social"},
    {"CODIGOFUNCCONTR", pl::ftInteger, 0, "Código Funcionário"},
    {"CPFTRAB", pl::ftString, 14, "CPF Trabalhador"},
    {"MATRICULA", pl::ftString, 30, "Matrícula"},
    {"DTACID", pl::ftDateTime, 0, "Data Acidente"},
    {"TPCAT", pl::ftSmallint, 0, "Tipo CAT"},
    {"TPACID", pl::ftSmallint, 0, "Tipo Acidente"},
    {"HRACID", pl::ftString, 4, "Hora Acidente"},
    {"HRSTRABANTESACID", pl::ftString, 4, "Horas Trabalhadas Antes Acidente"},
    {"ULTDIATRAB", pl::ftDateTime, 0, "Último Dia Trabalhado"},
    {"INDAFAST", pl::ftString, 1, "Afastamento"},
    {"INDCATOBITO", pl::ftString, 1, "Obito"},
    {"DTOBITO", pl::ftDate, 0, "Data Obito"},
    {"INDCOMUNPOLICIA", pl::ftString, 1, "Registro Policial"},
    {"CODSITGERADORA", pl::ftInteger, 0, "Situação Geradora"},
    {"CODPARTEATING", pl::ftInteger, 0, "Parte Atingida"},
    {"LATERALIDADE", pl::ftSmallint, 0, "Lateralidade"},
    {"CODAGNTCAUSADOR", pl::ftInteger, 0, "Agente Causador"},
    {"INICIATCAT", pl::ftSmallint, 0, "Inicia CAT"},
    {"OBSCAT", pl::ftString, 999, "Observação CAT"},
    {"TPLOCAL", pl::ftSmallint, 0, "Tipo Local"},
    {"TPINSC", pl::ftSmallint, 0, "Tipo Inscrição"},
    {"NRINSC", pl::ftString, 14, "Número Inscrição"},
    {"CODIGOOUTEMP", pl::ftInteger, 0, ""},
    {"DSCLOCAL", pl::ftString, 255, "Descrição Local"},
    {"CEP", pl::ftString, 8, ""},
    {"TPLOGRAD", pl::ftString, 4, "Tipo Logradouro"},
    {"DSCLOGRAD", pl::ftString, 100, "Descrição Logradouro"},
    {"NRLOGRAD", pl::ftString, 10, "Número Logradouro"},
    {"COMPLEMENTO", pl::ftString, 30, "Complemento"},
    {"BAIRRO", pl::ftString, 90, "Bairro"},
    {"UF", pl::ftString, 2, ""},
    {"CODMUNIC", pl::ftInteger, 0, "Código Município"},
    {"DTATENDIMENTO", pl::ftDateTime, 0, "Data Atendimento"},
    {"HRATENDIMENTO", pl::ftString, 4, "Hora Atendimento"},
    {"INDINTERNACAO", pl::ftString, 1, "Internação"},
    {"HOUVEAFAST", pl::ftString, 1, "Houve Afastamento"},
    {"DURTRAT", pl::ftSmallint, 0, "Duração Tratamento"},
    {"DSCLESAO", pl::ftInteger, 0, "Descrição Lesão"},
    {"DSCCOMPLESAO", pl::ftString, 200, "Descrição Complementar Lesão"},
    {"DIAGPROVAVEL", pl::ftString, 100, "Diagnóstico Provável"},
    {"CODCID", pl::ftString, 4, "Código CID"},
    {"OBSERVACAO", pl::ftString, 55, "Observação"},
    {"NMEMIT", pl::ftString, 70, "Nome Emitente "},
    {"IDEOC", pl::ftSmallint, 0, "Órgão Classe"},
    {"NROC", pl::ftString, 14, "Número Órgão Classe"},
    {"UFOC", pl::ftString, 2, "UF Órgão Classe"},
    {"CODCATEG", pl::ftSmallint, 0, "Código Categoria"},
    {"INDRETIF", pl::ftSmallint, 0, "Retificação"},
    {"ESOCIALVERSAO", pl::ftSmallint, 0, ""},
    {"RECIBO", pl::ftString, 30, "Recibo"},
    {"NRRECIBO", pl::ftString, 23, ""},
};

constexpr const char* kSomenteLeitura =
    "NOMEESTAB;CODIGOFUNCCONTR;CPFTRAB;MATRICULA;CODCATEG;INDRETIF;RECIBO;DTACID;TPACID;HRACID;HRSTRABANTESACID;TPCAT;"
    "INDCATOBITO;INDCOMUNPOLICIA;CODSITGERADORA;INICIATCAT;OBSCAT;ULTDIATRAB;HOUVEAFAST;TPLOCAL;DSCLOCAL;TPLOGRAD;"
    "DSCLOGRAD;NRLOGRAD;COMPLEMENTO;BAIRRO;CEP;CODIGOMUNIC;UF;TPINSC;NRINSC;CODPARTEATING;LATERALIDADE;"
    "CODAGNTCAUSADOR;DTATENDIMENTO;HRATENDIMENTO;INDINTERNACAO;DURTRAT;INDAFAST;DSCLESAO;DSCCOMPLESAO;CODCID;"
    "OBSERVACAO;NMEMIT;IDEOC;NROC;UFOC;DTOBITO;DIAGPROVAVEL;STATUSCAT";

// The staged reports of the company whose person (by the CPF base), contract
// (by the eSocial registration), establishment 1 and municipality are known.
constexpr const char* kSelectCat =
    "SELECT CT.CODIGOEMPRESA, E.NOMEESTAB, FC.CODIGOFUNCCONTR, CT.CPFTRAB, CT.MATRICULA, CT.CODCATEG, CT.INDRETIF, "
    "CT.RECIBO, CT.DTACID, CT.TPACID, CT.HRACID, CT.HRSTRABANTESACID, CT.TPCAT, CT.INDCATOBITO, CT.INDCOMUNPOLICIA, "
    "CT.CODSITGERADORA, CT.INICIATCAT, CT.OBSCAT, CT.ULTDIATRAB, CT.HOUVEAFAST, CT.TPLOCAL, CT.DSCLOCAL, CT.TPLOGRAD, "
    "CT.DSCLOGRAD, CT.NRLOGRAD, CT.COMPLEMENTO, CT.BAIRRO, CT.CEP, M.CODIGOMUNIC AS CODMUNIC, CT.UF, CT.TPINSC, "
    "CT.NRINSC, CT.CODPARTEATING, CT.LATERALIDADE, CT.CODAGNTCAUSADOR, CT.DTATENDIMENTO, CT.HRATENDIMENTO, "
    "CT.INDINTERNACAO, CT.DURTRAT, CT.INDAFAST, CT.DSCLESAO, CT.DSCCOMPLESAO, CT.CODCID, CT.OBSERVACAO, CT.NMEMIT, "
    "CT.IDEOC, CT.NROC, CT.UFOC, CT.DTOBITO, CT.DIAGPROVAVEL, CT.STATUSCAT, CT.NRRECIBO, CT.ESOCIALVERSAO, "
    "FP.CODIGOFUNCPESSOA FROM IMPXMLCAT CT JOIN ESTAB E ON E.CODIGOEMPRESA = CT.CODIGOEMPRESA AND E.CODIGOESTAB = 1 "
    "JOIN MUNICIPIO M ON CT.UF = M.SIGLAESTADO AND CAST(CT.CODMUNIC AS VARCHAR(7)) = M.CODIGORAIS JOIN FUNCPESSOA FP "
    "ON SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 FOR 9) = SUBSTRING(REPLACE(CT.CPFTRAB, '.', '') FROM 1 FOR 9) "
    "JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = CT.CODIGOEMPRESA AND "
    "FC.MATRICULAESOCIAL = CT.MATRICULA WHERE CT.CODIGOEMPRESA = :PCODIGOEMPRESA ORDER BY CT.CPFTRAB, CT.DTACID, "
    "CT.TPCAT, CT.ULTDIATRAB, CT.STATUSCAT DESC";

int InteiroOuZero(const std::string& s) {
  int v = 0;
  return pl::TryStrToInt(pl::Trim(s), v) ? v : 0;
}

// Creates the CAT register module by class name and frees it in any case.
class TnCatCriado {
 public:
  TnCatCriado() {
    componente_ = pl::CriarDMNovo("TnMoxDMFUNCCATSST");
    dm = dynamic_cast<TnMoxDMFUNCCATSST*>(componente_);
    if (!dm) {
      pl::DestruirDMDefinitivo(componente_);
      throw pl::Exception("A classe \"TnMoxDMFUNCCATSST\" não é do tipo esperado.");
    }
  }
  ~TnCatCriado() {
    if (componente_) pl::DestruirDMDefinitivo(componente_);
  }
  TnCatCriado(const TnCatCriado&) = delete;
  TnCatCriado& operator=(const TnCatCriado&) = delete;
  TnMoxDMFUNCCATSST* dm = nullptr;

 private:
  pl::TnComponent* componente_ = nullptr;
};

}  // namespace

void TnMoxDPPersistenciaCatImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                    const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Persistência Escala");
  a.SetControlaDireito(false);
}

void TnMoxDPPersistenciaCatImpXML::CriarCampos(pl::TnClientDataSet& ds) {
  for (const TnColunaCat& c : kColunas) ds.AddField(c.nome, c.tipo, c.tamanho);
}

void TnMoxDPPersistenciaCatImpXML::ConfigurarGrade(pl::TnGradeTela& g) {
  for (const TnColunaCat& c : kColunas) linhas_.FieldByName(c.nome)->DisplayLabel = c.rotulo;
  linhas_.FieldByName("SELECIONADO")->DisplayLabel = "Selecionado";
  linhas_.FieldByName("STATUS")->DisplayLabel = "Status";
  g.SetColunasReadOnly(kSomenteLeitura);
  g.SetColunasReadOnly("CODIGOEMPRESA;CODIGOOUTEMP;CODMUNIC;ESOCIALVERSAO;NRRECIBO");
  g.SetColunasOcultas("CODCATEG;INDRETIF;ESOCIALVERSAO;RECIBO;NRRECIBO");
  g.EstiloCelula = [](const pl::TnClientDataSet& ds, const pl::TField& campo, pl::TnGradeTela::TnEstilo& e) {
    if (campo.FieldName() != "STATUS") return;
    const int status = ds.FieldByName("STATUS")->AsInteger();
    if (status == 2) e = {"#564FC1", "clWindow"};
    if (status == 4) e = {"#28A745", "clWindow"};
  };
}

std::string TnMoxDPPersistenciaCatImpXML::NomeStatus(int status) const {
  if (status == 2) return "Importar";
  if (status == 4) return "Importado";
  return std::to_string(status);
}

bool TnMoxDPPersistenciaCatImpXML::ConfirmarSelecao(int status) {
  if (status != 3) return true;
  return pl::nMessageDlg("Existem históricos de alteração de dados cadastrais com data superior ao registro "
                         "selecionado. Deseja prosseguir com a gravação?",
                         pl::mtConfirmation, {"Sim", "Não"}) == 0;
}

std::string TnMoxDPPersistenciaCatImpXML::PegarOrigem() const {
  return "Portabilidade Tabela: IMPXMLCAT  CODIGOEMPRESA= " + std::to_string(Inteiro("CODIGOEMPRESA")) +
         " CODIGOFUNCCONTR= " + std::to_string(Inteiro("CODIGOFUNCCONTR"));
}

void TnMoxDPPersistenciaCatImpXML::CarregarLinhas() {
  const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  auto ds = pl::ExecutarSQL(kSelectCat, pl::Variant(empresa));
  for (; !ds->Eof(); ds->Next()) {
    linhas_.Append();
    for (int i = 0; i < ds->FieldCount(); ++i) {
      const std::string n = ds->Fields(i)->FieldName();
      if (pl::TField* f = linhas_.FindField(n)) f->SetValue(ds->Fields(i)->AsVariant());
    }
    const pl::TField* staged = ds->FieldByName("STATUSCAT");
    const int status = staged->IsNull() || staged->AsInteger() < 1 ? 2 : staged->AsInteger();
    linhas_.FieldByName("STATUS")->SetAsInteger(status);
    if (Inteiro("TPLOCAL") == 3)
      linhas_.FieldByName("CODIGOOUTEMP")->SetAsInteger(TnMoxRegrasCatImpXML::PegarCodigoOutraEmpresa(Texto("NRINSC")));
    PostarLinhaCarregada();
  }
}

std::string TnMoxDPPersistenciaCatImpXML::TextoFalha(const std::string& mensagem) const {
  if (pulado_) return mensagem;
  return TnMoxDPPersistenciaImpXMLBase::TextoFalha(mensagem);
}

void TnMoxDPPersistenciaCatImpXML::AtualizarCatsDoAcidente(const char* coluna, const pl::Variant& valor) {
  pl::ExecutarSQLDireto(std::string("UPDATE IMPXMLCAT SET ") + coluna +
                            " = :PVALOR WHERE CODIGOEMPRESA = :PEMPRESA AND CPFTRAB = :PCPF AND DTACID = :PDATA",
                        pl::Variant(std::vector<pl::Variant>{
                            valor, Inteiro("CODIGOEMPRESA"), Texto("CPFTRAB"),
                            pl::Variant::FromDate(std::floor(linhas_.FieldByName("DTACID")->AsDateTime()))}));
}

void TnMoxDPPersistenciaCatImpXML::GravarCat(int codigoOutraEmpresa, int codigoAgenteCausador) {
  std::string coluna;
  try {
    TnCatCriado cat;
    cat.dm->SetImportacao(true);
    cat.dm->Abrir("1 = 0");
    cat.dm->Append();
    TnMoxRegrasCatImpXML::PreencherFuncCatSST(cat.dm->cdsPrincipal(), linhas_, codigoOutraEmpresa,
                                              codigoAgenteCausador, coluna);
    cat.dm->Post();
    // A CAT that did not reach the register must not be marked as written.
    if (cat.dm->ApplyUpdates(-1) > 0) throw pl::Exception(cat.dm->UltimoErro());
  } catch (const std::exception& e) {
    throw pl::Exception("campo " + coluna + " " + e.what());
  }
}

void TnMoxDPPersistenciaCatImpXML::PersistirItem() {
  pulado_ = false;
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  const int outraEmpresa = TnMoxRegrasCatImpXML::PegarCodigoOutraEmpresa(Texto("NRINSC"));
  const int agente = TnMoxRegrasCatImpXML::PegarCodigoAgenteCausador(Inteiro("CODAGNTCAUSADOR"));
  if (outraEmpresa == 0 && Inteiro("TPLOCAL") == 3) {
    pulado_ = true;
    throw pl::Exception("Funcionário " + std::to_string(contrato) +
                        " - Código outra empresa em branco, necessário cadastro da outra empresa e vinculação para "
                        "persistência!");
  }
  const std::int64_t historicoAntes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("FUNCCATSSTHS", empresa, contrato);
  GravarCat(outraEmpresa, agente);
  try {
    AtualizarCatsDoAcidente("STATUSCAT", pl::Variant(4));
    if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) {
      const std::int64_t codigo = PegarCodigoTransacao(Texto("NRRECIBO"));
      AtualizarCatsDoAcidente("CODIGOTRANSACAO", pl::Variant(static_cast<long long>(codigo)));
    }
    TnMoxNaoPeriodicosUtil::ExcluirHistorico("FUNCCATSSTHS", empresa, contrato, historicoAntes);
  } catch (const std::exception& e) {
    // After the fill the column kept is the last one written.
    throw pl::Exception(std::string("campo AGENCAUSADORACID ") + e.what());
  }
}

std::int64_t TnMoxDPPersistenciaCatImpXML::GravarDadosTransacao(std::int64_t codigo) {
  // The data row takes the staged accident type as its accident number and
  // sequence 1, as the event's transactions are read elsewhere.
  return TnMoxSqleSocialTransacaoS2210().Salvar(Inteiro("CODIGOEMPRESA"), codigo, Inteiro("CODIGOFUNCCONTR"), 1,
                                                linhas_.FieldByName("DTACID")->AsDateTime(), Inteiro("TPACID"),
                                                Inteiro("TPCAT"));
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaCatImpXML);
