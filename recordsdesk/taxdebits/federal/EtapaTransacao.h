#pragma once
// The transaction of one writing step of the federal apuração: transaction 1
// of its own, or, when the caller already holds one open (another screen
// driving the apuração), a save point in it, so that a failing step undoes
// only its own work and never the caller's.
#include <optional>

#include "platform/db/Conexao.h"

class TEtapaTransacao {
 public:
  TEtapaTransacao() : con_(*pl::nDMConexao()) {
    if (con_.InTransaction(1))
      sp_.emplace(&con_);
    else
      con_.StartTransaction(1);
  }
  ~TEtapaTransacao() {
    try {
      Desfazer();
    } catch (...) {
      // Undoing is best effort while another error is on its way.
    }
  }
  TEtapaTransacao(const TEtapaTransacao&) = delete;
  TEtapaTransacao& operator=(const TEtapaTransacao&) = delete;

  void Confirmar() {
    if (fim_) return;
    fim_ = true;
    if (sp_)
      sp_->Liberar();
    else
      con_.Commit(1);
  }
  void Desfazer() {
    if (fim_) return;
    fim_ = true;
    if (sp_)
      sp_->Desfazer();
    else
      con_.RollBack(1);
  }

 private:
  pl::TnDMConexao& con_;
  std::optional<pl::TSavePoint> sp_;
  bool fim_ = false;
};
