// The data modules that store imported event lines: calculated events of a
// period, vacation-receipt events and termination events.
// Substituto: the registers of these events, which belong to the event-entry screens — each keeps only the
// storing of an imported line into its table, keyed by the layout's index, and the termination events also
// the rows the termination persistence of the eSocial import appends.
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/ImportarDados.h"
#include "staffdesk/esocialimport/persistence/nMoxDMRegistrosRescisao.h"

namespace staffdesk {

class TnMoxDMCalculoEvento : public pl::TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "CALCULOEVENTO"; }
};

class TnMoxDMFeriasEvento : public pl::TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "FERIASEVENTO"; }
};

class TnMoxDMRescisaoEvento : public pl::TnDMDestinoImportacao, public IDMRegistrosRescisao {
 public:
  std::string Tabela() const override { return "RESCISAOEVENTO"; }

  pl::TnClientDataSet& Abrir(bool) override {
    ds_ = std::make_unique<pl::TnClientDataSet>();
    ds_->SetName("nClientDataSetRescisaoEvento");
    ds_->AddField("CODIGOEMPRESA", pl::ftInteger);
    ds_->AddField("CODIGOFUNCCONTR", pl::ftInteger);
    ds_->AddField("COMPLEMENTAR", pl::ftSmallint);
    ds_->AddField("CODIGOEVENTO", pl::ftInteger);
    ds_->AddField("BASEEVENTO", pl::ftFloat);
    ds_->AddField("REFEREVENTO", pl::ftFloat);
    ds_->AddField("VALOREVENTO", pl::ftFloat);
    ds_->AddField("ORIGEMDADO", pl::ftSmallint);
    ds_->CreateDataSet();
    return *ds_;
  }

  // Rows of one event of the termination are one event row: their
  // references and values add up.
  void AplicarAtualizacoes() override {
    if (!ds_) throw pl::Exception("TnMoxDMRescisaoEvento: o módulo não foi aberto.");
    using Chave = std::tuple<int, int, int, int>;
    struct Soma {
      double base = 0, refer = 0, valor = 0;
      pl::Variant origem;
    };
    std::vector<Chave> ordem;
    std::map<Chave, Soma> somas;
    auto inteiro = [&](const char* c) { return ds_->FieldByName(c)->IsNull() ? 0 : ds_->FieldByName(c)->AsInteger(); };
    auto numero = [&](const char* c) { return ds_->FieldByName(c)->IsNull() ? 0.0 : ds_->FieldByName(c)->AsFloat(); };
    for (ds_->First(); !ds_->Eof(); ds_->Next()) {
      const Chave k{inteiro("CODIGOEMPRESA"), inteiro("CODIGOFUNCCONTR"),
                    ds_->FieldByName("COMPLEMENTAR")->IsNull() ? 1 : inteiro("COMPLEMENTAR"), inteiro("CODIGOEVENTO")};
      if (std::get<0>(k) <= 0 || std::get<1>(k) <= 0)
        throw pl::Exception("O evento da rescisão precisa da empresa e do funcionário.");
      if (std::get<3>(k) <= 0) throw pl::Exception("O evento da rescisão não foi informado.");
      auto [it, novo] = somas.try_emplace(k);
      if (novo) ordem.push_back(k);
      it->second.base += numero("BASEEVENTO");
      it->second.refer += numero("REFEREVENTO");
      it->second.valor += numero("VALOREVENTO");
      it->second.origem = ds_->FieldByName("ORIGEMDADO")->AsVariant();
    }
    const int usuario = pl::nDMConexao() ? pl::nDMConexao()->CodigoUsuario() : 0;
    const pl::Variant agora = pl::Variant::FromDate(pl::Now());
    std::vector<std::vector<pl::Variant>> linhas;
    for (const Chave& k : ordem) {
      const Soma& s = somas[k];
      auto [empresa, contrato, complementar, evento] = k;
      linhas.push_back({empresa, contrato, complementar, evento, s.base, s.refer, s.valor, s.origem, usuario, agora});
    }
    // Inside the caller's deferral scope the rows go with its next round
    // trip; a failing row raises there, still inside the transaction.
    pl::ExecutarSQLLote("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                        "BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :F, "
                        ":C, :V, :B, :R, :VL, :O, :U, :H)",
                        linhas, nullptr, true);
  }

 private:
  std::unique_ptr<pl::TnClientDataSet> ds_;
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMCalculoEvento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFeriasEvento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMRescisaoEvento);
