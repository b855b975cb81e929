/*
 * Keeps a map from company and step to status and text, and writes the changes through to
 * CALCAUTOETAPAEMP. IniciarControleEtapas fills the company list, the step list and the map; the
 * update methods then change and save entries, and PodeIrProximaEtapaCalcAuto reads them to let a
 * company into a step or hold it back. CodigoConfig and TipoExecucao must be set before the start,
 * since they select the rows read and written. The public methods lock mutex_ and the private
 * helpers expect it held: std::mutex is not recursive, so a helper must not lock it again.
 */
#include "platform/brand/CalcAutoEtapaEmp.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

// Keeps the written order, on which Sequencia and PodeIrProximaEtapaCalcAuto depend. Blank items,
// non-numbers, numbers outside the step range and repeats are dropped: ";3;x;1;3" gives 3, 1.
std::vector<TnEtapaCalcAuto> LerEtapas(const std::string& texto) {
  std::vector<TnEtapaCalcAuto> etapas;
  std::stringstream in(texto);
  std::string item;
  while (std::getline(in, item, ';')) {
    if (item.find_first_not_of(" ") == std::string::npos) continue;
    int n = 0;
    // stoi throws both on text that starts with no number and on a value too large for int; either
    // way just this item is passed over.
    try {
      n = std::stoi(item);
    } catch (const std::exception&) {
      continue;  // not a step number
    }
    if (n > tNenhum && n <= tGeracaoProvisoes &&
        std::find(etapas.begin(), etapas.end(), static_cast<TnEtapaCalcAuto>(n)) == etapas.end())
      etapas.push_back(static_cast<TnEtapaCalcAuto>(n));
  }
  return etapas;
}

std::unique_ptr<TnMoxCalcAutoEtapaEmp> g_controle;
// Guards the pointer to the controller, while the controller's contents have their own mutex_.
std::mutex g_mutex;

}  // namespace

bool TnMoxCalcAutoEtapaEmp::EmExecucao() const { return iniciado_ && EhCalcAutoFolha(); }

// Position in the run's list counted from 1, or 0 for a step outside it. With steps 1, 2, 9, 3,
// step 9 gets 3.
int TnMoxCalcAutoEtapaEmp::Sequencia(TnEtapaCalcAuto etapa) const {
  auto it = std::find(etapas_.begin(), etapas_.end(), etapa);
  return it == etapas_.end() ? 0 : static_cast<int>(it - etapas_.begin()) + 1;
}

void TnMoxCalcAutoEtapaEmp::IniciarControleEtapas(TnClientDataSet& empresas, const std::string& etapas) {
  std::lock_guard<std::mutex> trava(mutex_);
  empresas_.clear();
  situacoes_.clear();
  // Must be filled before the first Gravar below, which looks up each step's sequence number in
  // it.
  etapas_ = LerEtapas(etapas);
  TField* campo = empresas.FieldByName("CODIGOEMPRESA");
  for (empresas.First(); !empresas.Eof(); empresas.Next())
    if (std::find(empresas_.begin(), empresas_.end(), campo->AsInteger()) == empresas_.end())
      empresas_.push_back(campo->AsInteger());
  iniciado_ = true;

  if (TipoExecucao == 1) {
    // What an earlier run of this configuration concluded stays concluded.
    auto ds = ExecutarSQL(
        "SELECT CODIGOEMPRESA, ETAPA, STATUS, TEXTO FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = :CODIGOCONFIG",
        Variant(CodigoConfig));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int status = ds->Fields(2)->AsInteger();
      if (status != tsecaConcluido && status != tsecaConcluidoAdvertencia) continue;
      TSituacao s;
      s.status = static_cast<TnStatusEtapaCalcAuto>(status);
      s.texto = ds->Fields(3)->AsString();
      // This mark makes PodeIrProximaEtapaCalcAuto keep the company out of the step. Atualizar
      // clears it as soon as this run writes a status of its own.
      s.anterior = true;
      situacoes_[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] = s;
    }
  }
  if (!EhCalcAutoFolha()) return;
  for (int empresa : empresas_)
    for (TnEtapaCalcAuto etapa : etapas_) {
      auto chave = std::make_pair(empresa, static_cast<int>(etapa));
      // An entry carried over above is left alone; a blank one here would wipe the earlier
      // conclusion from both the map and the table.
      if (situacoes_.count(chave)) continue;
      situacoes_[chave] = TSituacao{};
      Gravar(empresa, etapa, situacoes_[chave]);
    }
}

// Just the flag falls. The lists and the map stay, so PegarStatusEtapa and PegarTextoEtapa still
// answer about the finished run.
void TnMoxCalcAutoEtapaEmp::FinalizarControleEtapas() {
  std::lock_guard<std::mutex> trava(mutex_);
  iniciado_ = false;
}

// Tries the UPDATE first and inserts when it touched no row, which keeps one row per
// configuration, company and step across repeated runs. The two statements list their parameters
// in different orders, so a new column must be placed in both arrays.
void TnMoxCalcAutoEtapaEmp::Gravar(int codigoEmpresa, TnEtapaCalcAuto etapa, const TSituacao& s) {
  const Variant agora = Variant::FromDate(Now());
  const std::int64_t n = ExecutarSQLDireto(
      "UPDATE CALCAUTOETAPAEMP SET SEQ = :SEQ, STATUS = :STATUS, TEXTO = :TEXTO, DATAALTERACAO = :DATAALTERACAO "
      "WHERE CODIGOCONFIG = :CODIGOCONFIG AND CODIGOEMPRESA = :CODIGOEMPRESA AND ETAPA = :ETAPA",
      VarArrayOf({Sequencia(etapa), static_cast<int>(s.status), s.texto, agora, CodigoConfig, codigoEmpresa,
                  static_cast<int>(etapa)}));
  if (n > 0) return;
  ExecutarSQLDireto(
      "INSERT INTO CALCAUTOETAPAEMP (CODIGOCONFIG, CODIGOEMPRESA, ETAPA, SEQ, STATUS, TEXTO, DATAALTERACAO) "
      "VALUES (:CODIGOCONFIG, :CODIGOEMPRESA, :ETAPA, :SEQ, :STATUS, :TEXTO, :DATAALTERACAO)",
      VarArrayOf({CodigoConfig, codigoEmpresa, static_cast<int>(etapa), Sequencia(etapa), static_cast<int>(s.status),
                  s.texto, agora}));
}

// A company outside the run is ignored, but a step outside the list is still recorded, with
// sequence 0. The index operator creates the entry if there is none yet.
void TnMoxCalcAutoEtapaEmp::Atualizar(int codigoEmpresa, TnEtapaCalcAuto etapa, TnStatusEtapaCalcAuto status,
                                      const std::string& texto) {
  if (std::find(empresas_.begin(), empresas_.end(), codigoEmpresa) == empresas_.end()) return;
  TSituacao& s = situacoes_[{codigoEmpresa, static_cast<int>(etapa)}];
  s.status = status;
  s.texto = texto;
  s.anterior = false;
  Gravar(codigoEmpresa, etapa, s);
}

void TnMoxCalcAutoEtapaEmp::AtualizarStatusEtapaConfig(int codigoEmpresa, TnEtapaCalcAuto etapa,
                                                       TnStatusEtapaCalcAuto status, const std::string& texto) {
  std::lock_guard<std::mutex> trava(mutex_);
  if (!EmExecucao()) return;
  Atualizar(codigoEmpresa, etapa, status, texto);
}

void TnMoxCalcAutoEtapaEmp::AtualizarStatusEtapaConfigTodasEmp(TnEtapaCalcAuto etapa, TnStatusEtapaCalcAuto status,
                                                               const std::string& texto) {
  std::lock_guard<std::mutex> trava(mutex_);
  if (!EmExecucao()) return;
  for (int empresa : empresas_) Atualizar(empresa, etapa, status, texto);
}

void TnMoxCalcAutoEtapaEmp::AtualizarStatusEtapaConfigEmpresasSemRestricoes(TnEtapaCalcAuto etapa,
                                                                            TnStatusEtapaCalcAuto status) {
  std::lock_guard<std::mutex> trava(mutex_);
  if (!EmExecucao()) return;
  for (int empresa : empresas_) {
    // If company 1 has an error in this step and company 2 has no status, closing the step changes
    // company 2 and leaves company 1 with its error and text.
    auto it = situacoes_.find({empresa, static_cast<int>(etapa)});
    if (it != situacoes_.end() &&
        (it->second.status == tsecaConcluidoAdvertencia || it->second.status == tsecaErro))
      continue;
    Atualizar(empresa, etapa, status, std::string());
  }
}

bool TnMoxCalcAutoEtapaEmp::PodeIrProximaEtapaCalcAuto(int codigoEmpresa, TnEtapaCalcAuto etapa) const {
  std::lock_guard<std::mutex> trava(mutex_);
  if (!EmExecucao()) return true;
  if (std::find(empresas_.begin(), empresas_.end(), codigoEmpresa) == empresas_.end()) return false;
  // The pointer leads into the map itself, so it may be used just while the lock is held.
  auto situacao = [&](TnEtapaCalcAuto e) -> const TSituacao* {
    auto it = situacoes_.find({codigoEmpresa, static_cast<int>(e)});
    return it == situacoes_.end() ? nullptr : &it->second;
  };
  // A step the company failed stops it for the steps after it.
  for (TnEtapaCalcAuto anterior : etapas_) {
    if (anterior == etapa) break;
    const TSituacao* s = situacao(anterior);
    if (s != nullptr && s->status == tsecaErro) return false;
  }
  const TSituacao* s = situacao(etapa);
  return !(s != nullptr && s->anterior);
}

// Needs no active run. An unknown company or step gives tsecaNenhum, the same as a step that has
// no status yet.
TnStatusEtapaCalcAuto TnMoxCalcAutoEtapaEmp::PegarStatusEtapa(int codigoEmpresa, TnEtapaCalcAuto etapa) const {
  std::lock_guard<std::mutex> trava(mutex_);
  auto it = situacoes_.find({codigoEmpresa, static_cast<int>(etapa)});
  return it == situacoes_.end() ? tsecaNenhum : it->second.status;
}

std::string TnMoxCalcAutoEtapaEmp::PegarTextoEtapa(int codigoEmpresa, TnEtapaCalcAuto etapa) const {
  std::lock_guard<std::mutex> trava(mutex_);
  auto it = situacoes_.find({codigoEmpresa, static_cast<int>(etapa)});
  return it == situacoes_.end() ? std::string() : it->second.texto;
}

TnMoxCalcAutoEtapaEmp& ControleCalcAutoEtapaEmp() {
  std::lock_guard<std::mutex> trava(g_mutex);
  if (!g_controle) g_controle = std::make_unique<TnMoxCalcAutoEtapaEmp>();
  return *g_controle;
}

// References obtained earlier from ControleCalcAutoEtapaEmp dangle after this, so call it when no
// step is still using the controller.
void LiberarControleCalcAutoEtapaEmp() {
  std::lock_guard<std::mutex> trava(g_mutex);
  g_controle.reset();
}

}  // namespace pl
