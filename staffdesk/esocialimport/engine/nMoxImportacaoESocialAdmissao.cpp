/*
 * Stores an admission read from an eSocial event as a pre-admission, table after table, and lets
 * many admissions share one transaction. PersistirDados fixes the contract code and the job, then
 * writes the contract, dependants, required data, optional data, event record and portability row,
 * and undoes them together if one fails. While a batch is registered on the thread, the steps take
 * modules, look-ups and next codes from it, and open a module empty when the batch knows that the
 * table holds no such row. The batch learns of an admission after its success, and its rows last
 * only if Concluir commits.
 */
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <map>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxDMTabelasImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

namespace staffdesk {

namespace {

constexpr const char* kJaImportado = "O registro já foi importado anteriormente.";
constexpr int kSim = 1;  // the yes code of the no/yes table

pl::Variant Valores(std::vector<pl::Variant> v) { return pl::Variant(std::move(v)); }

// A date of 0 stands for no date and is stored as null; otherwise the time of day is cut off, so
// 45000.75 is stored as 45000.
pl::Variant Data(pl::TDateTime d) { return d == 0 ? pl::Variant::Null() : pl::Variant::FromDate(std::floor(d)); }
pl::Variant DataHora(pl::TDateTime d) { return d == 0 ? pl::Variant::Null() : pl::Variant::FromDate(d); }

int EmpresaExterna() {
  int v = 0;
  if (!pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), v)) v = 0;
  return v;
}

std::string SoDigitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The CEP mask 99.999-999 (the engine links without the brand library).
std::string Cep(const std::string& cep) {
  // Eight digits get the mask, so 12345678 becomes 12.345-678; a code of another length is
  // returned as bare digits.
  const std::string d = SoDigitos(cep);
  if (d.size() != 8) return d;
  return d.substr(0, 2) + "." + d.substr(2, 3) + "-" + d.substr(5, 3);
}

std::string Cpf(const std::string& digitos) { return pl::FormatarInscrFederal(0, digitos); }

int SimNao(const std::string& v) { return v == "S" ? 1 : 0; }

void Aplicar(TnMoxDMTabelaImportacao& dm) {
  // Under the all-or-nothing mode a failing row raises inside ApplyUpdates; the count matters when
  // there is no transaction and failures were collected, and then the last message becomes the
  // error.
  if (dm.ApplyUpdates(-1) > 0) throw pl::Exception(dm.UltimoErro());
}

void Set(pl::TnClientDataSet& ds, const char* coluna, const pl::Variant& v) { ds.FieldByName(coluna)->SetValue(v); }

// The first row of a look-up of a table the admissions never write: kept
// for the batch when one is open, else read now.
std::optional<TnMoxLoteAdmissoes::TLinha> Consultar(const std::string& sql, const pl::Variant& valores) {
  // The batch answers a repeated look-up from memory, so a table that admissions change must be
  // queried directly; the batch would go on giving the first answer.
  if (TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual()) return lote->PrimeiraLinha(sql, valores);
  auto ds = pl::ExecutarSQL(sql, valores);
  if (ds->Eof()) return std::nullopt;
  TnMoxLoteAdmissoes::TLinha r;
  for (int i = 0; i < ds->FieldCount(); ++i) r.push_back({ds->Fields(i)->AsVariant(), ds->Fields(i)->AsString()});
  return r;
}

int Inteiro(const pl::Variant& v) { return v.IsClear() ? 0 : v.AsInteger(); }

// A code looked up in a payroll table; a missing row fails the admission.
pl::Variant Procurar(const char* tabela, const char* campo, const char* chave, const pl::Variant& valor) {
  const auto linha = Consultar(std::string("SELECT ") + campo + " FROM " + tabela + " WHERE " + chave + " = :V", valor);
  if (!linha)
    throw pl::Exception(std::string("Não foi encontrado registro na tabela ") + tabela + " para o código " +
                        pl::VarToStr(valor) + ".");
  return (*linha)[0].valor;
}

// The module of an admission's step: the batch's own when one is open
// (kept for its admissions), else a new one for the step.
class TModuloPasso {
 public:
  explicit TModuloPasso(const char* classe) {
    // The step holds either a borrowed module, which outlives it and serves the next admission
    // too, or one of its own that goes with the step.
    if (TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual()) {
      m_ = &lote->Modulo(classe);
    } else {
      proprio_.emplace(classe);
      m_ = proprio_->dm;
    }
  }
  TnMoxDMTabelaImportacao* operator->() const { return m_; }
  TnMoxDMTabelaImportacao& operator*() const { return *m_; }

 private:
  std::optional<TnDMImportacaoCriado> proprio_;
  TnMoxDMTabelaImportacao* m_ = nullptr;
};

// The step's module, in import mode and open on the rows of `filtro`. The
// admission is undone as a whole when a row fails: no save point per row.
void AbrirImportacao(TModuloPasso& dm, const std::string& filtro, const pl::Variant& valores) {
  dm->SetImportacao(true);
  dm->SetTudoOuNada(true);
  dm->Abrir(filtro, valores);
}

// Refuses a row already stored under the key.
void ConferirDuplicado(TnMoxDMTabelaImportacao& dm, const char* chave, std::vector<pl::Variant> valores) {
  pl::TnClientDataSet& ds = dm.cdsPrincipal();
  // FindKey searches by the current index, so the index has to name the same columns, in the same
  // order, as the values given.
  ds.SetIndexFieldNames(chave);
  if (ds.FindKey(valores)) throw pl::Exception(kJaImportado);
}

// The bond-type option of the company's eSocial configuration in force today.
int OpcaoTipoVinculo(int empresa) {
  // Rows come newest first and the first one counts: with periods starting on 1 January and 1
  // July, a run on 15 March gets the January option. No row gives 0, which
  // PersistirDadosObrigatorios refuses.
  const auto linha = Consultar(
      "SELECT OPCAOTIPOVINCULO FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND DATAINICIAL <= :D ORDER BY DATAINICIAL "
      "DESC",
      Valores({empresa, pl::Variant::FromDate(std::floor(pl::Now()))}));
  return linha ? Inteiro((*linha)[0].valor) : 0;
}

// The step's module opened empty when the batch knows its table holds no
// row of the key, else read as usual.
void AbrirImportacao(TModuloPasso& dm, const char* classe, bool ausente, const std::string& filtro,
                     const pl::Variant& valores) {
  TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual();
  // The empty model belongs to the batch, so without a batch the table is read even if the caller
  // says the key is absent.
  if (!lote || !ausente) return AbrirImportacao(dm, filtro, valores);
  dm->SetImportacao(true);
  dm->SetTudoOuNada(true);
  dm->AbrirVazio(lote->Modelo(classe));
}

bool ContratoAusente(const char* tabela, int empresa, int codigo) {
  TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual();
  // False means that absence is not known, and the caller then reads the table; it is also the
  // answer outside a batch.
  return lote && lote->ContratoAusente(tabela, empresa, codigo);
}

}  // namespace

bool TDependenteComparer::operator()(const std::unique_ptr<TDependente>& a,
                                     const std::unique_ptr<TDependente>& b) const {
  // Time of day is ignored, so two dependants born on the same day compare as equal and the stable
  // sort keeps them in the order of the list.
  return std::floor(a->DataNascimentoDependente) < std::floor(b->DataNascimentoDependente);
}

TnMoxImportacaoESocialAdmissao::TnMoxImportacaoESocialAdmissao() {
  CodigoEmpresa = EmpresaExterna();
  // Without the import schedule configured the record still reads; the
  // maintenance screen gives the schedule.
  if (TnMoxCacheLeituraImportacao* cache = CacheLeituraImportacaoAtual()) {
    CodigoEscala = cache->EscalaImportacao();
  } else {
    try {
      CodigoEscala = pl::TneSocialUtil::GetEscalaImportacaoeSocial();
    } catch (const std::exception&) {
      CodigoEscala = 0;
    }
  }
  const pl::TDateTime agora = pl::Now();
  DataHoraCadastro = agora;
  FDataHoraLancamento = agora;
  FDataEnvioHoraEnvio = agora;
}

TnMoxImportacaoESocialAdmissao::~TnMoxImportacaoESocialAdmissao() = default;

namespace {

// The person's row without its binary columns (the photo): the writers read
// its columns by name and none is binary, and a statement without blobs is
// prepared once per connection instead of once per admission.
const std::string& SelectFuncPessoa() {
  // The statement is built once for each kind of connection from an empty SELECT, which describes
  // the columns without reading a person.
  static std::map<pl::TTipoCon, std::string> porTipo;
  const pl::TTipoCon tipo = pl::nDMConexao()->PegarTipoCon();
  auto it = porTipo.find(tipo);
  if (it != porTipo.end()) return it->second;
  auto vazio = pl::ExecutarSQL("SELECT * FROM FUNCPESSOA WHERE 1 = 0");
  std::string colunas;
  for (int i = 0; i < vazio->FieldCount(); ++i) {
    const pl::TField* f = vazio->Fields(i);
    if (f->DataType() == pl::ftBlob || f->DataType() == pl::ftGraphic) continue;
    const std::string& nome = f->FieldName();
    const bool identificador = !nome.empty() && std::all_of(nome.begin(), nome.end(), [](unsigned char c) {
      return std::isalnum(c) || c == '_';
    });
    // A column name that is not plain letters, digits and underscores would need quoting, so one
    // such name gives up the list and selects everything.
    if (!identificador) return porTipo[tipo] = "SELECT * FROM FUNCPESSOA WHERE CPFFUNC = :C";
    colunas += (colunas.empty() ? "" : ", ") + nome;
  }
  return porTipo[tipo] = "SELECT " + colunas + " FROM FUNCPESSOA WHERE CPFFUNC = :C";
}

}  // namespace

// The person is looked up at most once until it is released: the row already read comes first,
// then the batch's empty one, and the database last.
pl::TnClientDataSet& TnMoxImportacaoESocialAdmissao::CurFuncPessoa() {
  if (FCurFuncPessoa) return *FCurFuncPessoa;
  if (FPessoaVazia) return *FPessoaVazia;
  const std::string cpf = Cpf(CPFFuncionario);
  // A worker the batch knows is not stored: the batch's empty person (the
  // writers only read it).
  TnMoxLoteAdmissoes* lote = FPersistindo ? TnMoxLoteAdmissoes::Atual() : nullptr;
  if (lote && lote->PessoaAusente(cpf)) return *(FPessoaVazia = &lote->ModeloPessoa());
  FCurFuncPessoa = pl::ExecutarSQL(SelectFuncPessoa(), pl::Variant(cpf));
  return *FCurFuncPessoa;
}

// Frees the dataset this object read, or merely forgets the one the batch lent; the next
// CurFuncPessoa call looks the person up again.
void TnMoxImportacaoESocialAdmissao::LiberarCurFuncPessoa() {
  FCurFuncPessoa.reset();
  FPessoaVazia = nullptr;
}

int TnMoxImportacaoESocialAdmissao::NacionalidadeTovaris() const {
  // NacionalidadeManutencao wins when it is above 0; of the imported codes 105 gives 10, which the
  // optional data step treats as Brazilian, and the others give 0.
  if (NacionalidadeManutencao > 0) return NacionalidadeManutencao;
  return Nacionalidade == 105 ? 10 : 0;
}

// Returns false instead of raising, with the cause in MensagemErro and in the download error list.
// The order of the steps matters: the contract code is a key for the tables that follow, and the
// job must be known before the contract row is filled.
bool TnMoxImportacaoESocialAdmissao::PersistirDados() {
  std::string causa;
  // The batch's empty person is lent only while this runs.
  struct TPersistindo {
    // The flag is cleared by the destructor, so an exception cannot leave the object asking a
    // batch for its person after the write has ended.
    bool& f;
    explicit TPersistindo(bool& v) : f(v) { f = true; }
    ~TPersistindo() { f = false; }
  } persistindo(FPersistindo);
  try {
    LiberarCurFuncPessoa();  // read again inside this transaction
    pl::TnDMConexao* con = pl::nDMConexao();
    // Inside a transaction (a batch's): this admission's rows under a save
    // point of their own, so its failure undoes them only.
    std::optional<pl::TSavePoint> ponto;
    // Exactly one of the two is set. On a failure they are destroyed without release or commit
    // before the catch runs, which undoes this admission and leaves the rest of a batch in place.
    std::optional<pl::TTransacao> t;
    if (con && con->InTransaction(1)) {
      ponto.emplace(con);
    } else {
      t.emplace(con, 1);
      // A batch took this lock for its companies when it began, so it is needed just for an
      // admission on its own.
      TravarImportacaoEmpresa(CodigoEmpresa);
    }
    PrepararContrato();
    PersistirCargo();
    // The rows of the steps below may wait and go with the next statement
    // (on PostgreSQL), one round trip less per row; any of them failing
    // fails the admission, which is undone as a whole. The job step above
    // keeps its own errors, so it stays outside.
    pl::TAdiamentoGravacao adiar(pl::nDMConexao());
    PersistirContratoPre();
    PersistirDependentes();
    PersistirDadosObrigatorios();
    PersistirDadosNaoObrigatorios();
    PersistirDadosXML();
    PersistirDadosPortabilidade();
    // Rows still waiting are sent here, so that a failure among them is raised before the save
    // point is released or the transaction committed.
    adiar.Concluir();
    if (ponto)
      ponto->Liberar();
    else
      t->Commit();
    // The batch is told after the release and not earlier, because it will treat the contract
    // code, event and portability key as stored from now on.
    if (TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual()) lote->Gravada(*this, CodigoEmpresa, Cpf(CPFFuncionario));
    LiberarCurFuncPessoa();
    if (!pl::EhCloud() && Avisos)
      Avisos->AddInformacao("XML " + NomeArquivo + " Evento: " + Evento + " importado com sucesso. " + MensagemErro);
    return true;
  } catch (const std::exception& e) {
    causa = e.what();
  } catch (...) {
    causa = "erro desconhecido";
  }
  LiberarCurFuncPessoa();
  nMoxSingletonDownloadArquivosXMLImportacao().AddXmlErro(Diretorio + NomeArquivo, Evento, causa);
  MensagemErro = "Não foi possível importar o XML: " + NomeArquivo + " Evento: " + Evento + " " + causa;
  if (!pl::EhCloud() && Avisos) Avisos->AddInformacao(MensagemErro);
  return false;
}

void TnMoxImportacaoESocialAdmissao::PrepararContrato() {
  TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual();
  // In a batch the code is proposed and not consumed: if this admission fails, the next one gets
  // the same code.
  FCodigoFuncContr = lote ? lote->ProximoCodigo(EmpresaExterna())
                          : pl::TneSocialUtil::PegarProximoCodigoFuncContr(EmpresaExterna());
  FCodigoSupervisorEstagio = pl::Variant::Null();
  if (!pl::Trim(CPFSupervisorEstagio).empty()) {
    // Both forms of the CPF are tried, formatted and as given. The query goes straight to the
    // database because this table is written by the admissions themselves, and a remembered answer
    // could miss a supervisor admitted earlier in the same batch.
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCCONTRATOPRE WHERE CPFFUNC IN (:C, :D)",
                              Valores({Cpf(CPFSupervisorEstagio), pl::Trim(CPFSupervisorEstagio)}));
    if (!ds->Eof()) FCodigoSupervisorEstagio = ds->Fields(0)->AsVariant();
  }
  // Without a registration the contract code takes its place, so contract 57 gets "57"; the
  // contract and portability rows both use it.
  if (pl::Trim(MatriculaESocial).empty()) MatriculaESocial = std::to_string(FCodigoFuncContr);
}

void TnMoxImportacaoESocialAdmissao::PersistirCargo() {
  if (CodigoCargo1030 == 0 || CodigoCargo > 0) return;
  TnMoxImportacaoESocialCargo cargo;
  cargo.CodigoCargo1030 = CodigoCargo1030;
  cargo.CBOCargo = CBOCargo;
  cargo.NomeCargo = NomeCargo;
  cargo.Avisos = Avisos;
  cargo.PersistirDadosImportacaoCargo();
  // This text survives success: PersistirDados adds it to the notice that the file was imported.
  MensagemErro = cargo.MensagemErro;
  if (cargo.CodigoCargoTovaris > 0) CodigoCargo = cargo.CodigoCargoTovaris;
}

void TnMoxImportacaoESocialAdmissao::PersistirContratoPre() {
  {
    // Several contract types may share a category; the lowest code is taken. Without a match the
    // type is stored as null and the category as empty text, and the admission goes on.
    const auto tipo = Consultar(
        "SELECT CODIGOTIPOCONTR, CATEGORIA FROM TIPOCONTRATO WHERE CATEGESOCIAL = :C ORDER BY CODIGOTIPOCONTR",
        pl::Variant(CategoriaESocial));
    FCodigoTipoContrato = tipo ? (*tipo)[0].valor : pl::Variant::Null();
    FCategoria = tipo ? (*tipo)[1].texto : std::string();
  }
  // The contract keeps the CPF as digits, as FUNCCONTRATOPRE holds it.
  const std::string cpfDigitos = SoDigitos(CPFFuncionario);
  TModuloPasso dm("TnMoxDMFuncContratoPre");
  AbrirImportacao(dm, "TnMoxDMFuncContratoPre", ContratoAusente("FUNCCONTRATOPRE", CodigoEmpresa, FCodigoFuncContr),
                  "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", Valores({CodigoEmpresa, FCodigoFuncContr}));
  ConferirDuplicado(*dm, "CODIGOEMPRESA;CODIGOFUNCCONTR;CPFFUNC",
                    {pl::Variant(CodigoEmpresa), pl::Variant(FCodigoFuncContr), pl::Variant(cpfDigitos)});
  dm->Append();
  pl::TnClientDataSet& ds = dm->cdsPrincipal();
  pl::TnClientDataSet& pessoa = CurFuncPessoa();
  pessoa.First();
  // A worker already in the payroll keeps the stored name, birth date and person code; an unknown
  // worker takes the imported name and date, with a null person code.
  if (pessoa.Eof()) {
    Set(ds, "CPFFUNC", cpfDigitos);
    Set(ds, "NOMEFUNC", NomeFuncionario);
    Set(ds, "DATANASC", Data(DataNascimento));
    Set(ds, "CODIGOFUNCPESSOA", pl::Variant::Null());
  } else {
    Set(ds, "CPFFUNC", SoDigitos(pessoa.FieldByName("CPFFUNC")->AsString()));
    Set(ds, "NOMEFUNC", pessoa.FieldByName("NOMEFUNC")->AsVariant());
    Set(ds, "DATANASC", pessoa.FieldByName("DATANASC")->AsVariant());
    Set(ds, "CODIGOFUNCPESSOA", pessoa.FieldByName("CODIGOFUNCPESSOA")->AsVariant());
  }
  Set(ds, "TERMOCONSENTIMENTO", TermoConsentimento);
  Set(ds, "CODIGOEMPRESA", CodigoEmpresa);
  Set(ds, "CODIGOFUNCCONTR", FCodigoFuncContr);
  Set(ds, "NOMEFUNCGRAVA", NomeFuncGrava);
  Set(ds, "DATAADM", Data(DataAdmissao));
  Set(ds, "CODIGOTIPOCONTR", FCodigoTipoContrato);
  Set(ds, "MATRICULAESOCIAL", MatriculaESocial);
  Set(ds, "CATEGORIA", FCategoria);
  Set(ds, "CATEGESOCIAL", CategoriaESocial);
  int sindicato = CodigoSindicato;
  // An unset union is looked up by its CNPJ, and 0 is stored when the table has no such union.
  if (sindicato < 1) {
    const auto s = Consultar("SELECT CODIGOSIND FROM SINDICATO WHERE INSCRFEDERAL = :C",
                             pl::Variant(pl::FormatarInscrFederal(1, CNPJSindicatoCategoriaProfissional)));
    sindicato = s ? Inteiro((*s)[0].valor) : 0;
  }
  Set(ds, "CODIGOSIND", sindicato);
  int cargo = CodigoCargo;
  // Without a resolved job the CBO decides: no CBO stores 0, a CBO goes to the job list together
  // with the name, and a result of 0 falls back to the list's first code.
  if (cargo <= 0) {
    if (pl::Trim(CBOCargo).empty()) {
      cargo = 0;
    } else {
      cargo = nMoxSingletonCargos().GetCargoConformeCBO(NomeCargo, CBOCargo);
      if (cargo == 0) cargo = nMoxSingletonCargos().GetPrimeiroCodigo();
    }
  }
  Set(ds, "CODIGOCARGO", cargo);
  Set(ds, "CODIGOESTRUTSAL", CodigoEstrutura);
  Set(ds, "TIPOSALARIO", TipoSalario);
  Set(ds, "VALORSAL", ValorSalario);
  Set(ds, "DATAHORALCTO", DataHora(FDataHoraLancamento));
  Set(ds, "CODIGOSIT", FCodigoSituacao);
  Set(ds, "DESCRSAL", DescricaoSalario);
  Set(ds, "DATADEM", Data(DataDemissao));
  Set(ds, "ORIGEMADMISSAO", 0);
  Set(ds, "GERARPRELIMINAR", GerarPreliminar);
  // The column is touched only when the event gives an expected end.
  if (DataPrevisaoTermino > 0) Set(ds, "DATACONTREXP1", Data(DataPrevisaoTermino));
  Set(ds, "ANTECSAL", FAntecipacaoSalario);
  Set(ds, "COMPLSAL", FComplementoSalario);
  dm->Post();
  Aplicar(*dm);
}

void TnMoxImportacaoESocialAdmissao::PersistirDependentes() {
  TModuloPasso dm("TnMoxDMDependenteRascunho");
  AbrirImportacao(dm, "TnMoxDMDependenteRascunho", ContratoAusente("DEPENDENTERASCUNHO", CodigoEmpresa, FCodigoFuncContr),
                  "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", Valores({CodigoEmpresa, FCodigoFuncContr}));
  // Sorting comes before the append, as the module numbers the rows in the order they are posted:
  // dependants born in 2010 and 2015 get 1 and 2 whatever their order in the list. A birth date of
  // 0 sorts first.
  std::stable_sort(Dependente.begin(), Dependente.end(), TDependenteComparer());
  pl::TnClientDataSet& ds = dm->cdsPrincipal();
  for (const auto& d : Dependente) {
    dm->Append();
    Set(ds, "CODIGOEMPRESA", CodigoEmpresa);
    Set(ds, "CODIGOFUNCCONTR", FCodigoFuncContr);
    Set(ds, "CPFFUNC", Cpf(CPFFuncionario));
    Set(ds, "DATAADM", Data(DataAdmissao));
    Set(ds, "CPFDEPEND", Cpf(d->CpfDependente));
    Set(ds, "NOMEDEPEND", d->NomeDependente);
    Set(ds, "DATANASC", Data(d->DataNascimentoDependente));
    Set(ds, "PARENTESCO", pl::TneSocialUtil::PegarParentescoXML(d->TipoDependente));
    const std::string sexo = pl::Trim(d->SexoDependente);
    Set(ds, "SEXO", sexo == "M" ? 1 : sexo == "F" ? 2 : 0);
    Set(ds, "ESTADOCIVIL", d->TipoDependente == 1 ? 2 : 1);
    Set(ds, "GRAUINSTR", "1");
    Set(ds, "FORMACONTROLEIR", "1");
    Set(ds, "NACIONALIDADE", "10");
    Set(ds, "EHDEPENDENTEIR", pl::Trim(d->DependenteIRRF) == "S" ? "1" : "0");
    Set(ds, "INCAPAZTRABALHAR", pl::Trim(d->IncTrab) == "S" ? 1 : 0);
    Set(ds, "DESCRDEP", d->DscDep);
    dm->Post();
    Aplicar(*dm);
  }
}

void TnMoxImportacaoESocialAdmissao::PersistirDadosObrigatorios() {
  TModuloPasso dm("TnMoxDMDadosObrigatoriosAdmissao");
  AbrirImportacao(dm, "TnMoxDMDadosObrigatoriosAdmissao", ContratoAusente("ADMISSAODADOSOBRIG", CodigoEmpresa, FCodigoFuncContr),
                  "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", Valores({CodigoEmpresa, FCodigoFuncContr}));
  ConferirDuplicado(*dm, "CODIGOEMPRESA;CODIGOFUNCCONTR", {pl::Variant(CodigoEmpresa), pl::Variant(FCodigoFuncContr)});
  dm->Append();
  pl::TnClientDataSet& ds = dm->cdsPrincipal();
  pl::TnClientDataSet& pessoa = CurFuncPessoa();
  pessoa.First();
  // The value the payroll stores for the worker wins over the imported one.
  auto pessoal = [&](const char* coluna, const pl::Variant& importado) {
    // A null column, or one the person's row lacks, counts as not stored, so the imported value
    // fills the gap.
    if (!pessoa.Eof())
      if (pl::TField* f = pessoa.FindField(coluna); f && !f->IsNull()) {
        Set(ds, coluna, f->AsVariant());
        return;
      }
    Set(ds, coluna, importado);
  };
  int racaCor = 0;
  // The six imported codes have a payroll code each, for example 3 becomes 8; another value, 0
  // included, stops the admission before this table is written.
  switch (RacaCor) {
    case 1: racaCor = 2; break;
    case 2: racaCor = 4; break;
    case 3: racaCor = 8; break;
    case 4: racaCor = 6; break;
    case 5: racaCor = 1; break;
    case 6: racaCor = 9; break;
    default: throw pl::Exception("O valor para raça/cor não foi encontrado!");
  }
  pl::Variant municipio = pl::Variant(CodigoMunicipio);
  // A code already resolved wins, then the RAIS code is looked up, and a place with neither is
  // stored as null. An unknown RAIS code fails the admission.
  if (CodigoMunicipio < 1)
    municipio = CodigoRaisMunicipio < 1 ? pl::Variant::Null()
                                        : Procurar("MUNICIPIO", "CODIGOMUNIC", "CODIGORAIS",
                                                   pl::Variant(std::to_string(CodigoRaisMunicipio)));
  pl::Variant municipioNasc = pl::Variant(CodigoMunicipioNascimento);
  // The birthplace follows the same steps, but with neither code it is stored as 0 and not as
  // null.
  if (CodigoMunicipioNascimento < 1)
    municipioNasc = CodigoRaisMunicipioNascimento < 1
                        ? pl::Variant(0)
                        : Procurar("MUNICIPIO", "CODIGOMUNIC", "CODIGORAIS",
                                   pl::Variant(std::to_string(CodigoRaisMunicipioNascimento)));
  const pl::Variant pais =
      PaisOrigem < 1 ? pl::Variant::Null() : Procurar("PAIS", "CODIGOPAIS", "CODIGOPAISESOCIAL", pl::Variant(PaisOrigem));
  pessoal("PISFUNC", pl::Trim(PisFuncionario).empty() ? std::string() : pl::FormatarInscrFederal(3, PisFuncionario));
  pessoal("CEPFUNC", Cep(CepFuncionario));
  pessoal("ENDERFUNC", EnderecoFuncionario);
  pessoal("NUMEROENDER", NumeroEndereco);
  pessoal("COMPLENDER", ComplementoEndereco);
  pessoal("BAIRROFUNC", BairroFuncionario);
  pessoal("SIGLAESTADO", SiglaEstado);
  pessoal("CODIGOMUNIC", municipio);
  pessoal("SIGLAESTADONASC", SiglaEstadoNascimento);
  pessoal("CODIGOMUNICNASC", municipioNasc);
  pessoal("SEXO", Sexo);
  pessoal("RACACOR", racaCor);
  pessoal("DEFFISICA", SimNao(DeficienciaFisica));
  pessoal("DEFVISUAL", SimNao(DeficienciaVisual));
  pessoal("DEFAUDITIVA", SimNao(DeficienciaAuditiva));
  pessoal("DEFINTELECTUAL", SimNao(DeficienciaIntelectual));
  pessoal("DEFMENTAL", SimNao(DeficienciaMental));
  pessoal("DEFCOTA", SimNao(DeficienciaCota));
  pessoal("DEFREABILITADO", SimNao(DeficienciaReabilitacao));
  pessoal("BRPDHPPP", 3);
  pessoal("ESTADOCIVIL", EstadoCivil);
  pessoal("GRAUINSTR", GrauInstrucao);
  pessoal("NACIONALIDADE", NacionalidadeTovaris());
  pessoal("PAISORIGEM", pais);
  pessoal("TIPOALTERACAOESOCIAL", FTipoAlteracaoESocial);

  // From here on the imported or default values are written even when the worker is already
  // stored.
  Set(ds, "SINDICALIZADO", FSindicalizado);
  Set(ds, "DESCMENSSIND", FDescontaMensalidadeSindical);
  Set(ds, "DESCCUSTCONFED", FDescontaCusteioConfederativo);
  Set(ds, "DESCTAXAASSIST", FDescontaTaxaAssistencial);
  Set(ds, "DESCONTAREVSAL", FDescontaTaxaReversaoSalarial);
  Set(ds, "DESCCONTRIBSIND", FDescontaContribuicaoSindical);
  Set(ds, "CODIGOEMPRESA", CodigoEmpresa);
  Set(ds, "CODIGOFUNCCONTR", FCodigoFuncContr);
  // A blank abbreviation gets 99, while one that the table does not hold fails the admission.
  Set(ds, "CODIGOTIPOLOGRAD",
      pl::Trim(CodigoTipoLogradouro).empty()
          ? pl::Variant(99)
          : Procurar("TIPOLOGRADOURO", "CODIGOTIPOLOGR", "SIGLA", pl::Variant(pl::Trim(CodigoTipoLogradouro))));
  // The layout's position in its enumeration decides: from 7 on the digital card is set, at 6 only
  // if number, series and state are all blank, and below that the field's value stands. A file at
  // 6 with a card number therefore keeps the field's value.
  const int ordinal = static_cast<int>(VersaoLeiaute);
  const bool semCarteira = CTPSNumero.empty() && CTPSSerie.empty() && CTPSSiglaEstado.empty();
  Set(ds, "UTILIZACARTEIRADIGITAL", ordinal >= 7 || (ordinal == 6 && semCarteira) ? kSim : FUtilizaCarteiraDigital);
  Set(ds, "NUMEROCTPS", CTPSNumero);
  Set(ds, "SERIECTPS", CTPSSerie);
  Set(ds, "SIGLAESTADOCTPS", CTPSSiglaEstado);
  Set(ds, "OPTANTEFGTS", OptanteFGTS);
  Set(ds, "DATAOPCAOFGTS", Data(DataAdmissao));
  // Options 1 and 3 give 15 and option 2 gives 10. A company without a configuration in force
  // arrives here as 0 and fails the admission.
  switch (OpcaoTipoVinculo(CodigoEmpresa)) {
    case 1:
    case 3: Set(ds, "TIPOVINCULO", 15); break;
    case 2: Set(ds, "TIPOVINCULO", 10); break;
    default: throw pl::Exception("Opção do Tipo de vínculo não encontrada. Revise.");
  }
  Set(ds, "CODIGOESTAB", CodigoEstab);
  Set(ds, "CLASSIFORGAN", ClassificacaoOrganograma);
  Set(ds, "DATAHORACADAST", DataHora(DataHoraCadastro));
  Set(ds, "LOCALCTBRATEIO", FLocalCTBRateio);
  Set(ds, "DESCANOADMISSAO", 0);
  Set(ds, "CLAUSULAASSEGRESC", SimNao(ClausulaAsseguraRescisao));
  Set(ds, "RECEBE13SAL", RecebeDecimoTerceiroSalario);
  Set(ds, "PERPGTO", FPeriodoPagamento);
  Set(ds, "DOCUMENTOSCOMPLETOS", FDocumentosCompletos);
  Set(ds, "DATAINPERAQUIS", Data(DataAdmissao));
  Set(ds, "REGIMEJOR", RegimeJornada);
  Set(ds, "TIPOJORNADA", TipoJornada);
  Set(ds, "DESCRTIPOJORNADA", DescricaoTipoJornada);
  Set(ds, "TEMPOPARCIAL", FTempoParcial);
  Set(ds, "AGENTENOCIVO", AgenteNocivo);
  Set(ds, "CODIGOFUNCAO", CodigoFuncao);
  Set(ds, "PAI", Pai);
  Set(ds, "MAE", Mae);
  Set(ds, "INDICATADM", IndicativoAdmissao);
  Set(ds, "TIPOADM", TipoAdmissao);
  Set(ds, "INDICATPRIMEMP", PrimeiroEmprego == "S" ? "1" : "0");
  Set(ds, "UTILIZASARVELA", FUtilizaSarvela);
  Set(ds, "FORMACALCULO", FFormaCalculo);
  Set(ds, "ESOCIALSITUACAO", FCodigoEsocialSituacao);
  Set(ds, "CODIGOESCALA", CodigoEscala);
  Set(ds, "REGIMEPREV", RegimePrevidenciario);
  Set(ds, "REGIMETRAB", RegimeTrabalhista);
  Set(ds, "CODIGOLOCALCTB", CodigoLocalContabil);
  dm->Post();
  Aplicar(*dm);
}

void TnMoxImportacaoESocialAdmissao::PersistirDadosNaoObrigatorios() {
  TModuloPasso dm("TnMoxDMDadosNaoObrigatoriosAdmissao");
  AbrirImportacao(dm, "TnMoxDMDadosNaoObrigatoriosAdmissao", ContratoAusente("ADMISSAODADOSNAOOBRIG", CodigoEmpresa, FCodigoFuncContr),
                  "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", Valores({CodigoEmpresa, FCodigoFuncContr}));
  ConferirDuplicado(*dm, "CODIGOEMPRESA;CODIGOFUNCCONTR", {pl::Variant(CodigoEmpresa), pl::Variant(FCodigoFuncContr)});
  dm->Append();
  pl::TnClientDataSet& ds = dm->cdsPrincipal();
  // The person's row read once for the admission (PersistirDados frees it).
  pl::TnClientDataSet* pessoa = &CurFuncPessoa();
  const bool brasileiro = NacionalidadeTovaris() == 10;
  // For a Brazilian worker the two answers about Brazilian relatives are stored blank; for others
  // S gives 1 and the rest gives 0.
  auto brasil = [&](const std::string& v) -> pl::Variant {
    if (brasileiro) return pl::Variant(std::string());
    return pl::Variant(std::string(pl::Trim(v) == "S" ? "1" : "0"));
  };
  const std::vector<std::pair<const char*, pl::Variant>> pessoais = {
      {"NOMESOCIAL", NomeSocial},
      {"DDDFONE", DDDFone},
      {"NUMEROFONE", NumeroFone},
      {"DDDCELULAR", DDDCelular},
      {"NUMEROCELULAR", NumeroCelular},
      {"ENDERELETR", EnderecoEletronico},
      {"CASADOBR", brasil(CasadoComBrasileiro)},
      {"FILHOSBR", brasil(FilhoBrasileiro)},
      {"CODIGOORGAOEMISSORRNE", CodigoOrgaoEmissorRNE},
      {"NUMERORG", NumeroRG},
      {"CODIGOORGAOEMISSORRG", OrgaoEmissorRG},
      {"SIGLAESTADORG", SiglaEstadoRG},
      {"CNHFUNC", CNHFuncionario},
      {"CATEGCNH", CNHCategoria},
      {"UFCNH", UFCNH},
      {"CODIGOCONSELHO", ConselhoProfissionalOrgaoEmissor},
      {"NUMEROREGIST", ConselhoProfissionalNumero},
      {"CODIGOORGAOEMISSORPASPORT", PassaporteEmissor},
      {"CODIGOORGAOEMISSORRIC", OrgaoEmissorRIC},
      {"OBSERV", Observacao},
      {"EMISSRG", Data(DataExpedicaoRG)},
      {"DATAREGIST", Data(DataExpedicaoOC)},
      {"VALIDADEREGIST", Data(DataValidadeOC)},
      {"EXPEDICAOCNH", Data(DataExpedicaoCNH)},
      {"VALIDCNH", Data(DataValidadeCNH)},
      {"PRIMHABCNH", Data(DataPrimeiraHabilitacao)},
  };
  pessoa->First();
  for (const auto& [coluna, valor] : pessoais) {
    // The choice is made for the whole row and not per column as in the required data: for a
    // stored worker a null column stays null and the imported value is not used.
    if (pessoa->Eof()) {
      Set(ds, coluna, valor);
    } else {
      // The worker's stored row; a column it lacks stays null.
      pl::TField* f = pessoa->FindField(coluna);
      Set(ds, coluna, f ? f->AsVariant() : pl::Variant::Null());
    }
  }
  // Finds a school, agency or contracting company by its inscription; a blank or unknown one gives
  // null and does not stop the admission.
  auto outraEmpresa = [](const std::string& cnpj) -> pl::Variant {
    if (pl::Trim(cnpj).empty()) return pl::Variant::Null();
    // 11 digits: a CPF (kind 0), else a CNPJ
    const auto o = Consultar("SELECT CODIGOOUTEMP FROM OUTRAEMPRESA WHERE INSCRFEDERAL = :C",
                             pl::Variant(pl::FormatarInscrFederal(pl::Trim(cnpj).size() == 11 ? 0 : 1, cnpj)));
    return o ? (*o)[0].valor : pl::Variant::Null();
  };
  Set(ds, "CODIGOEMPRESA", CodigoEmpresa);
  Set(ds, "CODIGOFUNCCONTR", FCodigoFuncContr);
  Set(ds, "CATEGORIG", CategoriaOrigem);
  Set(ds, "TPINSCR", TipoInscricao == 1 ? 2 : 1);
  Set(ds, "CNPJORIGEM", OrigemCNPJ);
  Set(ds, "NATUREZAESTAGIO", pl::Trim(NaturezaEstagio) == "N" ? 0 : 1);
  Set(ds, "NIVELESTAGIO", NivelEstagio);
  Set(ds, "AREAATUACAO", AreaAtuacao);
  Set(ds, "INSTITUICAOENSINO", outraEmpresa(InstituicaoEnsino));
  Set(ds, "AGENTEINTEGRACAO", outraEmpresa(AgenteIntegracao));
  Set(ds, "CODIGOSUPERVISORESTAGIO", FCodigoSupervisorEstagio);
  Set(ds, "CODIGOSEGURO", CodigoSeguro);
  Set(ds, "CODIGOSEGUROPROP", CodigoSeguroProporcional);
  Set(ds, "EMITECARTAO", EmiteCartao);
  Set(ds, "MOTIVOCONTRAT", CategoriaESocial == 106 ? MotivoContrato : std::string());
  Set(ds, "JUSTCONTR", JustificativaContratacao);
  Set(ds, "TPINCLCONTR", TipoInclusaoContrato);
  Set(ds, "CODIGOFUNCCONTRSUBST", CodigoFuncContrSubstituido);
  Set(ds, "CODIGOCURSOFORM", CodigoCursoFormacao);
  Set(ds, "STATUSNOVO", StatusNovo);
  Set(ds, "SIGLAESTADOMINREG", SiglaEstadoMinReg);
  Set(ds, "MATRICORIG", MatriculaOriginal);
  Set(ds, "CATEGORIGCEDIDO", CategoriaCedido);
  Set(ds, "CODIGOEMPRESASUBST", CodigoEmpresaSubstituicao);
  Set(ds, "DATAHORALCTO", DataHora(FDataHoraLancamento));
  Set(ds, "ORGEMISRG", OrigemEmissaoRG);
  Set(ds, "PASSAPEMISSOR", PassaporteEmissor);
  Set(ds, "RICORGAOEMISSOR", OrgaoEmissorRIC);
  Set(ds, "ORGAOEMISSORCNH", OrgaoEmissorCNH);
  Set(ds, "ORGAOEMISSORRNE", OrgaoEmissorRNE);
  Set(ds, "CODIGOEMPCONTRATAAPRENDIZ", CodigoEmpresaContrataAprendiz != 0
                                           ? pl::Variant(CodigoEmpresaContrataAprendiz)
                                           : outraEmpresa(InscricaoContratanteAprendiz));
  Set(ds, "EXPEDICAORNE", Data(DataExpedicaoRNE));
  Set(ds, "DATAADMORIG", Data(DataAdmissaoOrigem));
  dm->Post();
  Aplicar(*dm);
}

void TnMoxImportacaoESocialAdmissao::PersistirDadosXML() {
  TModuloPasso dm("TnMoxDMDadosXMLAdmissao");
  TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual();
  AbrirImportacao(dm, "TnMoxDMDadosXMLAdmissao", lote && lote->XMLAusente(CodigoEmpresa, IdESocial, ReciboESocial),
                  "CODIGOEMPRESA = :E AND IDESOCIAL = :I AND RECIBOESOCIAL = :R",
                  Valores({CodigoEmpresa, IdESocial, ReciboESocial}));
  // The event is refused on its id and receipt together, so the same id under another receipt is a
  // different row.
  ConferirDuplicado(*dm, "CODIGOEMPRESA;IDESOCIAL;RECIBOESOCIAL",
                    {pl::Variant(CodigoEmpresa), pl::Variant(IdESocial), pl::Variant(ReciboESocial)});
  dm->Append();
  pl::TnClientDataSet& ds = dm->cdsPrincipal();
  Set(ds, "CODIGOEMPRESA", CodigoEmpresa);
  Set(ds, "CPFFUNC", Cpf(CPFFuncionario));
  Set(ds, "DATAADM", DataHora(DataAdmissao));
  Set(ds, "IDESOCIAL", IdESocial);
  Set(ds, "RECIBOESOCIAL", ReciboESocial);
  Set(ds, "DATAENVIOHORAENVIO", DataHora(FDataEnvioHoraEnvio));
  ds.FieldByName("CODIGOESOCIALTRANSACAO")->SetAsLargeInt(CodigoEsocialTransacao);
  dm->Post();
  Aplicar(*dm);
}

void TnMoxImportacaoESocialAdmissao::PersistirDadosPortabilidade() {
  const std::string cpf = Cpf(CPFFuncionario);
  TModuloPasso dm("TnMoxDMeSocialPortabilidade");
  TnMoxLoteAdmissoes* lote = TnMoxLoteAdmissoes::Atual();
  AbrirImportacao(dm, "TnMoxDMeSocialPortabilidade",
                  lote && lote->PortabilidadeAusente(CodigoEmpresa, cpf, DataAdmissao),
                  "CODIGOEMPRESA = :E AND CPF = :C AND DATAADM = :D",
                  Valores({CodigoEmpresa, cpf, Data(DataAdmissao)}));
  pl::TnClientDataSet& ds = dm->cdsPrincipal();
  ds.SetIndexFieldNames("CODIGOEMPRESA;CPF;DATAADM");
  // This row may exist from an earlier import of the same worker and day, so it is edited where
  // the other steps would refuse it. Setting equal values again costs nothing, as an update names
  // the changed columns alone.
  if (ds.FindKey({pl::Variant(CodigoEmpresa), pl::Variant(cpf), Data(DataAdmissao)}))
    dm->Edit();
  else
    dm->Append();
  pl::TnClientDataSet& pessoa = CurFuncPessoa();  // the person of this CPF, read once
  pessoa.First();
  std::string n = pessoa.Eof() ? std::string() : pessoa.FieldByName("NOMEFUNC")->AsString();
  if (pl::Trim(n).empty()) n = NomeFuncionario;
  Set(ds, "NOME", n);
  Set(ds, "CODIGOEMPRESA", CodigoEmpresa);
  Set(ds, "CPF", cpf);
  Set(ds, "DATAADM", Data(DataAdmissao));
  Set(ds, "CATEGESOCIAL", CategoriaESocial);
  Set(ds, "MATRICULAESOCIAL", MatriculaESocial);
  Set(ds, "VERSAOLEIAUTEESOCIAL", pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute));
  Set(ds, "RECIBO", ReciboESocial);
  dm->Post();
  Aplicar(*dm);
}

// --- batch ---------------------------------------------------------------------------------

namespace {

// The batch is registered per thread, so an admission must be written on the thread that opened
// the batch to take part in it.
thread_local TnMoxLoteAdmissoes* gLote = nullptr;

// A stored text as both databases may compare it: Firebird ignores trailing
// blanks, so a key kept without them answers "stored" for either.
std::string SemBrancosFinais(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The key of a look-up's text and values.
std::string ChaveLeitura(const std::string& sql, const pl::Variant& valores) {
  std::string k = sql;
  // Each value adds a separator and a letter for its type, so that the number 1, the text 1 and a
  // null give three different keys and do not share an answer.
  auto um = [&](const pl::Variant& v) {
    k += '\x1f';
    k += static_cast<char>('A' + static_cast<int>(v.Type()));
    if (v.Type() == pl::VarType::Date || v.Type() == pl::VarType::Double)
      k += std::to_string(v.Type() == pl::VarType::Date ? v.AsDateTime() : v.AsFloat());
    else
      k += v.AsString();
  };
  if (valores.Type() == pl::VarType::Array)
    for (const pl::Variant& v : valores.AsArray()) um(v);
  else
    um(valores);
  return k;
}

// The rows of `sql` (whose last condition is "IN (" and is closed here) for
// the values, a few hundred at a time; `linha` takes each row.
template <class F>
void LerEmPartes(const std::string& sql, const std::vector<pl::Variant>& fixos, const std::vector<std::string>& chaves,
                 F linha) {
  constexpr std::size_t kParte = 200;
  // With 450 keys this runs three statements, of 200, 200 and 50; the names start again at :K0 in
  // each. Without keys nothing runs, so an empty IN list is not sent.
  for (std::size_t i = 0; i < chaves.size(); i += kParte) {
    std::vector<pl::Variant> valores = fixos;
    std::string texto = sql;
    for (std::size_t j = i; j < chaves.size() && j < i + kParte; ++j) {
      texto += (j == i ? ":K" : ", :K") + std::to_string(j - i);
      valores.emplace_back(chaves[j]);
    }
    texto += ")";
    auto ds = pl::ExecutarSQL(texto, pl::Variant(std::move(valores)));
    for (ds->First(); !ds->Eof(); ds->Next()) linha(*ds);
  }
}

}  // namespace

TnMoxLoteAdmissoes* TnMoxLoteAdmissoes::Atual() {
  // A batch counts just for the connection it was opened on; after a switch to another one the
  // admissions work as if there were no batch.
  return gLote && gLote->FConexao == pl::nDMConexao() ? gLote : nullptr;
}

TnMoxLoteAdmissoes::TnMoxLoteAdmissoes(const std::vector<TnMoxImportacaoESocialAdmissao*>& admissoes)
    : FConexao(pl::nDMConexao()), FAnterior(gLote) {
  // The transaction opens before the locks and the reads, which thus belong to the same unit of
  // work as the rows written later.
  FTransacao = std::make_unique<pl::TTransacao>(FConexao, 1);
  // The batch's companies' staging locks, before anything is read.
  std::set<int> empresas;
  for (const TnMoxImportacaoESocialAdmissao* a : admissoes)
    if (a) empresas.insert(a->CodigoEmpresa);
  TravarImportacaoEmpresas(empresas);
  // Which persons, events and portability rows of the batch are stored:
  // one SELECT per table (a few hundred keys at a time).
  std::set<std::string> cpfs;
  std::map<int, std::set<std::string>> ids, cpfsEmpresa;
  for (const TnMoxImportacaoESocialAdmissao* a : admissoes) {
    if (!a) continue;
    const std::string cpf = Cpf(a->CPFFuncionario);
    cpfs.insert(cpf);
    cpfsEmpresa[a->CodigoEmpresa].insert(cpf);
    ids[a->CodigoEmpresa].insert(a->IdESocial);
  }
  LerEmPartes("SELECT CPFFUNC FROM FUNCPESSOA WHERE CPFFUNC IN (", {}, {cpfs.begin(), cpfs.end()},
              [&](pl::TnClientDataSet& ds) { FPessoas.insert(SemBrancosFinais(ds.Fields(0)->AsString())); });
  for (const auto& [empresa, lista] : ids)
    LerEmPartes("SELECT IDESOCIAL, RECIBOESOCIAL FROM ADMISSAODADOSXML WHERE CODIGOEMPRESA = :E AND IDESOCIAL IN (",
                {pl::Variant(empresa)}, {lista.begin(), lista.end()}, [&, e = empresa](pl::TnClientDataSet& ds) {
                  FXML.emplace(e, SemBrancosFinais(ds.Fields(0)->AsString()),
                               SemBrancosFinais(ds.Fields(1)->AsString()));
                });
  for (const auto& [empresa, lista] : cpfsEmpresa)
    LerEmPartes("SELECT CPF, DATAADM FROM ESOCIALPORTABILIDADE WHERE CODIGOEMPRESA = :E AND CPF IN (",
                {pl::Variant(empresa)}, {lista.begin(), lista.end()}, [&, e = empresa](pl::TnClientDataSet& ds) {
                  const pl::TField* d = ds.Fields(1);
                  // A stored row without date gets day -1 and so matches no ordinary admission
                  // day.
                  FPortabilidade.emplace(e, SemBrancosFinais(ds.Fields(0)->AsString()),
                                         d->IsNull() ? -1LL : static_cast<long long>(std::floor(d->AsDateTime())));
                });
  // Registration comes last: if a read above raises, no pointer to a half-built batch stays
  // behind.
  gLote = this;
}

TnMoxLoteAdmissoes::~TnMoxLoteAdmissoes() {
  // The batch leaves the thread before the rollback, and a surrounding batch becomes current
  // again.
  if (gLote == this) gLote = FAnterior;
  FTransacao.reset();  // rolls back unless committed
}

void TnMoxLoteAdmissoes::Concluir() {
  // Taking the batch off first keeps later admissions from joining a transaction that is being
  // closed.
  if (gLote == this) gLote = FAnterior;
  FTransacao->Commit();
}

const std::optional<TnMoxLoteAdmissoes::TLinha>& TnMoxLoteAdmissoes::PrimeiraLinha(const std::string& sql,
                                                                                  const pl::Variant& valores) {
  std::string k = ChaveLeitura(sql, valores);
  auto it = FLeituras.find(k);
  if (it != FLeituras.end()) return it->second;
  auto ds = pl::ExecutarSQL(sql, valores);
  std::optional<TLinha> r;
  // An empty result is kept as well, so a code that does not exist is asked for once in the batch.
  if (!ds->Eof()) {
    r.emplace();
    for (int i = 0; i < ds->FieldCount(); ++i) r->push_back({ds->Fields(i)->AsVariant(), ds->Fields(i)->AsString()});
  }
  return FLeituras.emplace(std::move(k), std::move(r)).first->second;
}

int TnMoxLoteAdmissoes::ProximoCodigo(int empresa) {
  auto it = FProximo.find(empresa);
  // The database is asked once per company, and the first code is kept apart as the lower bound
  // ContratoAusente relies on. The next code does not move here but in Gravada, so an admission
  // that fails does not use one up.
  if (it == FProximo.end()) {
    const int c = pl::TneSocialUtil::PegarProximoCodigoFuncContr(empresa);
    FPrimeiro.emplace(empresa, c);
    it = FProximo.emplace(empresa, c).first;
  }
  return it->second;
}

bool TnMoxLoteAdmissoes::ContratoAusente(const std::string& tabela, int empresa, int codigo) {
  const int primeiro = [&] {
    auto it = FPrimeiro.find(empresa);
    if (it == FPrimeiro.end()) ProximoCodigo(empresa);
    return FPrimeiro.at(empresa);
  }();
  // Codes below the first were not read, so nothing can be said of them. With a first code of 101,
  // no stored rows and 101 already written by the batch, 99 and 101 give false and 102 gives true.
  if (codigo < primeiro) return false;
  auto it = FContratos.find({tabela, empresa});
  if (it == FContratos.end()) {
    // The table's rows from the first code on (normally none): one SELECT
    // per table and company for the batch.
    std::set<int> codigos;
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR FROM " + tabela +
                                  " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR >= :C",
                              Valores({empresa, primeiro}));
    for (ds->First(); !ds->Eof(); ds->Next()) codigos.insert(ds->Fields(0)->AsInteger());
    it = FContratos.emplace(std::make_pair(tabela, empresa), std::move(codigos)).first;
  }
  if (it->second.count(codigo)) return false;
  // The stored codes are read once, so those written later by this batch are checked apart.
  auto u = FUsados.find(empresa);
  return u == FUsados.end() || !u->second.count(codigo);
}

bool TnMoxLoteAdmissoes::PessoaAusente(const std::string& cpfFormatado) const {
  // The set holds the stored persons among the CPFs the batch was opened with, so the answer is
  // meaningful for those alone; a CPF from outside would be reported as absent.
  return !FPessoas.count(SemBrancosFinais(cpfFormatado));
}

bool TnMoxLoteAdmissoes::XMLAusente(int empresa, const std::string& id, const std::string& recibo) const {
  return !FXML.count({empresa, SemBrancosFinais(id), SemBrancosFinais(recibo)});
}

bool TnMoxLoteAdmissoes::PortabilidadeAusente(int empresa, const std::string& cpfFormatado,
                                              pl::TDateTime data) const {
  // An admission without date is stored with a null, which the key kept here cannot express, so
  // the table has to be read.
  if (data == 0) return false;
  return !FPortabilidade.count({empresa, SemBrancosFinais(cpfFormatado), static_cast<long long>(std::floor(data))});
}

pl::TnClientDataSet& TnMoxLoteAdmissoes::Modelo(const std::string& classe) {
  auto it = FModelos.find(classe);
  if (it == FModelos.end()) {
    // A passing module opened on a false condition supplies the columns without rows. The copy is
    // kept with the batch, because AbrirVazio recognises the model by its address.
    TnDMImportacaoCriado dm(classe);
    dm->Abrir("1 = 0");
    it = FModelos.emplace(classe, pl::CloneCDS(dm->cdsPrincipal(), false)).first;
  }
  return *it->second;
}

TnMoxDMTabelaImportacao& TnMoxLoteAdmissoes::Modulo(const std::string& classe) {
  auto it = FModulos.find(classe);
  // One instance per class serves the whole batch; a step opens it anew, which discards the rows
  // of the admission before.
  if (it == FModulos.end()) it = FModulos.emplace(classe, std::make_unique<TnDMImportacaoCriado>(classe)).first;
  return *it->second->dm;
}

pl::TnClientDataSet& TnMoxLoteAdmissoes::ModeloPessoa() {
  if (!FModeloPessoa) {
    // The statement is cut at its last WHERE, so SelectFuncPessoa must keep a single condition at
    // the end of its text.
    const std::string& sql = SelectFuncPessoa();
    FModeloPessoa = pl::ExecutarSQL(sql.substr(0, sql.rfind(" WHERE ")) + " WHERE 1 = 0");
  }
  return *FModeloPessoa;
}

void TnMoxLoteAdmissoes::Gravada(const TnMoxImportacaoESocialAdmissao& a, int empresa,
                                 const std::string& cpfFormatado) {
  const int codigo = a.CodigoFuncContr();
  FUsados[empresa].insert(codigo);
  // The counter is the one PrepararContrato asked with, so it is looked up under the same company
  // and moves past the code just stored: after 101 it gives 102.
  auto it = FProximo.find(EmpresaExterna());
  if (it != FProximo.end() && codigo >= it->second) it->second = codigo + 1;
  // With the key recorded, a second copy of the event in the batch is no longer taken as absent:
  // its table is read, the row is found and the file is refused as already imported.
  FXML.emplace(empresa, SemBrancosFinais(a.IdESocial), SemBrancosFinais(a.ReciboESocial));
  // Likewise a second admission of this worker on the same day finds the row and edits it; without
  // a date nothing is recorded, as PortabilidadeAusente then has the table read.
  if (a.DataAdmissao != 0)
    FPortabilidade.emplace(empresa, SemBrancosFinais(cpfFormatado),
                           static_cast<long long>(std::floor(a.DataAdmissao)));
}

}  // namespace staffdesk
