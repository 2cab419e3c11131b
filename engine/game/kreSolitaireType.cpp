#include "game/kreSolitaireType.h"

#include "game/kreHeadless.h"

kreSolitaireType::kreSolitaireType()
    : m_view(&kreNullTableView()), m_sound(&kreNullSound()), m_host(&kreNullSession())
{
}

kreSolitaireType::~kreSolitaireType() = default;

bool kreSolitaireType::LoadDefinition(clXMLDocument &)
{
    SetLoadError("kreSolitaireType::LoadDefinition");
    return false;
}

void kreSolitaireType::SetTableView(kreTableView *view)
{
    m_view = view != nullptr ? view : &kreNullTableView();
}

void kreSolitaireType::SetSoundSink(kreSoundSink *sound)
{
    m_sound = sound != nullptr ? sound : &kreNullSound();
}

void kreSolitaireType::SetSessionHost(kreSessionHost *host)
{
    m_host = host != nullptr ? host : &kreNullSession();
}
