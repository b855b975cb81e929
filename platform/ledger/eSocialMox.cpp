#include "platform/ledger/eSocialMox.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/db/SQLDataSet.h"

namespace pl {

bool TnESocial::TabelaDeAgendamento(std::string_view tabela) const {
  return UpperCase(tabela).rfind("ESOCIAL", 0) == 0;
}

bool TnESocial::TabelaAssociativa(std::string_view tabela) const {
  return InStrArray(UpperCase(tabela), {"HORARIOEMPRESA", "OUTRAEMPEMP", "CARGOEMPRESA", "ESCALAEMPRESA",
                                        "FUNCAOEMPRESA", "CONSELHOPROFISEMPRESA", "EVENTOEMP"});
}

TeSocialCFGEmpresa TnESocial::PegarCFGEmpresa(int empresa, TDateTime data) {
  TeSocialCFGEmpresa c;
  c.CodigoEmpresa = empresa;
  // Kept for a run inside a TLeiturasMemorizadas scope (a screen stepping through contracts).
  const auto linha = PrimeiraLinhaMemorizada("ESocialCfg01", VarArrayOf({empresa, Variant::FromDate(std::floor(data))}));
  if (!linha) return c;
  // The statement's columns, in its order.
  enum { cEmpresa, cDataInicial, cTipoAmbiente, cFaseamento, cClassifTrib, cIndOpcCP, cDesonera, cIndTribPIS,
         cCooperativa, cConstrutora, cVersao, cMatriz, cGerouIniciais, cBloqueio, cFPASTipo1, cColunas };
  if (linha->size() != cColunas) throw Exception("TnESocial.PegarCFGEmpresa: colunas inesperadas em ESocialCfg01");
  auto inteiro = [&](int i) {
    const Variant& v = (*linha)[static_cast<std::size_t>(i)];
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
  };
  auto texto = [&](int i) { return (*linha)[static_cast<std::size_t>(i)].AsString(); };
  c.Existe = true;
  const Variant& inicio = (*linha)[cDataInicial];
  c.DataInicial = inicio.IsNull() || inicio.IsEmpty() ? 0 : inicio.AsDateTime();
  c.TipoAmbiente = inteiro(cTipoAmbiente);
  c.Faseamento = inteiro(cFaseamento);
  c.ClassifTrib = inteiro(cClassifTrib);
  c.IndOpcCP = inteiro(cIndOpcCP);
  c.DesoneraFolha = inteiro(cDesonera);
  c.IndTribFolhaPIS = inteiro(cIndTribPIS);
  c.IndCooperativa = inteiro(cCooperativa);
  c.IndConstrutora = inteiro(cConstrutora);
  c.VersaoLeiauteeSocial = inteiro(cVersao);
  c.Matriz = texto(cMatriz);
  c.GerouIniciais = texto(cGerouIniciais);
  c.BloqueioeSocial = inteiro(cBloqueio);
  c.UtilizaFPASTipo1 = inteiro(cFPASTipo1) == 1;
  return c;
}

bool TnESocial::EhFaseamentoEmpresaGrupo1Ou2(int empresa, TDateTime data) {
  const TeSocialCFGEmpresa c = PegarCFGEmpresa(empresa, data);
  if (!c.Existe || c.Faseamento <= 0 || c.Faseamento >= TneSocialFaseamentoEnum::Count()) return false;
  const int grupo = TneSocialFaseamentoEnum::Grupo(TneSocialFaseamentoEnum::ValueToEnum(c.Faseamento));
  return grupo == 1 || grupo == 2;
}

TeSocialCFGEmpresa TnESocial::PegarCFGEmpresa(int empresa, bool recarregar) {
  if (!recarregar) {
    std::lock_guard<std::mutex> trava(mutex_);
    auto it = cache_.find(empresa);
    if (it != cache_.end()) return it->second;
  }
  TeSocialCFGEmpresa c = PegarCFGEmpresa(empresa, DataAtual());
  std::lock_guard<std::mutex> trava(mutex_);
  cache_[empresa] = c;
  return c;
}

void TnESocial::AtualizarEmpresas() {
  std::lock_guard<std::mutex> trava(mutex_);
  cache_.clear();
  versoes_.clear();
  inscricoes_.clear();
  ++recarregamentos_;
}

void TnESocial::AtualizarEmpresas(int, int, int) { AtualizarEmpresas(); }

TneSocialVersaoLeiaute TnESocial::VersaoLeiauteEmpresaCache(int empresa) {
  {
    std::lock_guard<std::mutex> trava(mutex_);
    auto it = versoes_.find(empresa);
    if (it != versoes_.end()) return it->second;
  }
  const TneSocialVersaoLeiaute v = VersaoLeiauteEmpresa(empresa);
  std::lock_guard<std::mutex> trava(mutex_);
  versoes_[empresa] = v;
  return v;
}

std::string TnESocial::InscricaoEmpregador(int empresa) {
  {
    std::lock_guard<std::mutex> trava(mutex_);
    auto it = inscricoes_.find(empresa);
    if (it != inscricoes_.end()) return it->second;
  }
  auto ds = ExecutarSQL(
      "SELECT TIPOINSCR, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :E AND INSCRFEDERAL IS NOT NULL ORDER BY "
      "CODIGOESTAB",
      VarArrayOf({empresa}));
  std::string r;
  for (ds->First(); !ds->Eof() && r.empty(); ds->Next()) {
    std::string d;
    for (char c : ds->Fields(1)->AsString())
      if (c >= '0' && c <= '9') d += c;
    if (d.size() == 14)
      r = d.substr(0, 8);
    else if (d.size() == 11)
      r = d;
  }
  std::lock_guard<std::mutex> trava(mutex_);
  inscricoes_[empresa] = r;
  return r;
}

bool TnESocial::GetUsarMonitorTransmissaoEventos() const {
  return nConfig().GetBool("UsarMonitorTransmissaoEventos");
}

TneSocialVersaoLeiaute TnESocial::VersaoLeiauteEmpresa(int empresa) {
  const TeSocialCFGEmpresa c = PegarCFGEmpresa(empresa, true);
  if (!c.Existe) return TneSocialVersaoLeiaute::nvlNenhuma;
  int valor = c.VersaoLeiauteeSocial;
  if (valor == 0)
    valor = VarToIntDef(nDMSQLDataSet().PegarValorCampo("OPCAOSISTEMA", "VERSAOLEIAUTEESOCIAL", ""), 0);
  return TneSocialVersaoLeiauteEnum::ValueToEnum(valor);
}

bool TnESocial::ConferirVersaoLeiaute(int empresa, TneSocialVersaoLeiaute versao) {
  const TneSocialVersaoLeiaute atual = VersaoLeiauteEmpresa(empresa);
  return atual != TneSocialVersaoLeiaute::nvlNenhuma &&
         OrdemVersaoLeiaute(atual) >= OrdemVersaoLeiaute(versao);
}

void TnEventoeSocial::CarregarDadosArquivo(int empresa, std::int64_t transacao) {
  auto ds = ExecutarSQL(
      "SELECT EVENTO, DATA, DATAINICIOVALIDADE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(transacao)}));
  if (ds->IsEmpty() || Trim(ds->FieldByName("EVENTO")->AsString()) != evento_)
    throw Exception("Transação " + std::to_string(transacao) + " do evento " + evento_ + " não encontrada.");
  TField* inicio = ds->FieldByName("DATAINICIOVALIDADE");
  TField* data = ds->FieldByName("DATA");
  if (!inicio->IsNull()) {
    inicioValidade_ = inicio->AsDateTime();
    return;
  }
  inicioValidade_ = data->IsNull() ? 0 : data->AsDateTime();
  if (inicioValidade_ != 0)
    ExecutarSQLDireto(
        "UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = :D WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        VarArrayOf({Variant::FromDate(inicioValidade_), empresa, static_cast<long long>(transacao)}));
}

std::unique_ptr<TnClientDataSet> TnESocial::MontarCDS(const std::vector<std::pair<std::string, Variant>>& campos) const {
  auto ds = std::make_unique<TnClientDataSet>();
  for (const auto& [nome, valor] : campos) {
    switch (valor.Type()) {
      case VarType::Integer: case VarType::Int64: case VarType::Boolean: ds->AddField(nome, ftLargeint); break;
      case VarType::Double: ds->AddField(nome, ftFloat); break;
      case VarType::Date: ds->AddField(nome, ftDateTime); break;
      default: ds->AddField(nome, ftString, static_cast<int>(std::max<std::size_t>(valor.AsString().size(), 1)));
    }
  }
  ds->CreateDataSet();
  ds->Append();
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (!campos[i].second.IsClear()) ds->Fields(static_cast<int>(i))->SetAsVariant(campos[i].second);
  ds->Post();
  ds->First();
  return ds;
}

TnESocial& eSocialMox() {
  static TnESocial e;
  return e;
}

}  // namespace pl
